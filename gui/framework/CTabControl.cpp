/*
 * Fills and edits a tab control's tab list, reacts to its tab changes and works on its children by
 * id. Tab calls end in sendTab, which turns the control's reply into 0 or -1. A change request
 * arrives in onMiscMsg as VTCM_TABCHANGE, is looked up with getSelTab and goes to
 * onTabChangeNotify, whose base version sets the tab through setCurTabByIndex. The spin box is
 * made in onCreateSpecs, since its place depends on the window's client area, and is found again
 * through getSubHBox, with no pointer kept. The child helpers start from childOf, which gives null
 * for an id that has no child.
 */
#include "gui/framework/CTabControl.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CCheckBox.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CProgressClock.h"
#include "gui/framework/CRadioBox.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/kit-ext/CtrlSkinButton.h"
#include "gui/scheme/UIScheme.h"

#include <cstdlib>

namespace {

// The kit item of a tab record; the text is the caller's (the control copies it).
QUORITEM toKitItem(const _QUORCTRL_TABCONTROLITEM& tab)
{
    QUORITEM item{};
    item.id = tab.id;
    item.mask = 0x06;
    item.text = const_cast<char*>(tab.text);
    // The step through uint32_t stops sign extension in a wider DWORD_PTR: -1 travels as
    // 0xFFFFFFFF, and the int32_t cast in fromKitItem turns it back into -1.
    item.data = static_cast<DWORD_PTR>(static_cast<uint32_t>(tab.data));
    return item;
}

void fromKitItem(const QUORITEM& item, _QUORCTRL_TABCONTROLITEM* tab)
{
    *tab = _QUORCTRL_TABCONTROLITEM{};
    tab->id = item.id;
    // This is the pointer found in the item, not a copy of the text.
    tab->text = item.text;
    tab->data = static_cast<int32_t>(item.data);
}

}  // namespace

CTabControl::CTabControl(const char* name, int tabNumber, const _QUORCTRL_TABCONTROLITEM* tabs)
    : CControlWnd(name, 0, nullptr)
{
    quorlog(CWnd::logLine(0), "start(tabNumber=%d) ...", tabNumber);
    setClassName("vtabcontrol1");
    int ret = 0;
    // Without tabs m_pTabData stays null, and the control gets 0 as its creation data.
    if (tabNumber >= 1 && tabs) {
        m_pTabData = static_cast<VTABCONTROL_ADDDATA*>(std::calloc(1, sizeof(VTABCONTROL_ADDDATA)));
        auto* items = static_cast<PQUORITEM>(std::calloc(static_cast<size_t>(tabNumber), sizeof(QUORITEM)));
        // Both blocks are needed. If either is missing, both are freed (free accepts null) and the
        // object goes on without tabs; ret = 11 shows only in the log.
        if (m_pTabData && items) {
            for (int i = 0; i < tabNumber; ++i)
                items[i] = toKitItem(tabs[i]);
            m_pTabData->count = tabNumber;
            m_pTabData->items = items;
        } else {
            std::free(items);
            std::free(m_pTabData);
            m_pTabData = nullptr;
            ret = 11;
        }
    }
    m_dwAddData = reinterpret_cast<DWORD_PTR>(m_pTabData);
    quorlog(CWnd::logLine(0), "done!(ret=%d)", ret);
}

CTabControl::CTabControl(const char* name, int count, const _QUOR_CTRLDATA* table) : CControlWnd(name, count, table)
{
    quorlog(CWnd::logLine(0), "start ...");
    setClassName("vtabcontrol1");
    quorlog(CWnd::logLine(0), "done!");
}

CTabControl::~CTabControl()
{
    quorlog(CWnd::logLine(0), "start ...");
    // The window reads its tabs only at creation; it goes with the base.
    if (m_pTabData) {
        // The item array is reached through the record, so it has to be freed first.
        std::free(m_pTabData->items);
        std::free(m_pTabData);
        m_pTabData = nullptr;
    }
    m_dwAddData = 0;
    CBitMap::UnloadAllBitMaps(this);
    quorlog(CWnd::logLine(0), "done!");
}

// ---- operations of CWnd ----

DWORD CTabControl::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

int CTabControl::isNeedRecreate(CWnd* child)
{
    // onCreateSpecs makes and removes this box itself, so the base class's rule is asked only
    // about the other children.
    if (child && child == getSubHBox())
        return 0;
    return CControlWnd::isNeedRecreate(child);
}

int CTabControl::isTabControl()
{
    quorlog(6, "called");
    return 1;
}

int CTabControl::isReadOnly()
{
    // Without a window there is no style to read, and the answer is 0.
    return m_hWnd != HWND_INVALID && (getWindowStyle() & VTCS_READONLY) ? 1 : 0;
}

int CTabControl::setReadOnly(int readOnly, int recursive)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    if (readOnly)
        includeWindowStyle(VTCS_READONLY);
    else
        excludeWindowStyle(VTCS_READONLY);
    if (recursive) {
        // Children without the mark answer -1, which is no failure here.
        for (CWnd* child = getNextChild(nullptr); child; child = getNextChild(child))
            child->setReadOnly(readOnly, recursive);
    }
    return 0;
}

int CTabControl::onCreateSpecs()
{
    // The base call comes first, and the box is looked up only afterwards, so one that already
    // exists by then is found and not made twice.
    const int result = CControlWnd::onCreateSpecs();
    CWnd* box = getSubHBox();
    // isWithSubHBox can change its answer between creations; a box left from an earlier yes is
    // removed here.
    if (!isWithSubHBox() && box) {
        delete box;
        box = nullptr;
    }
    // These defaults, page 0 of 1, stand if an override of getSubHBoxInfo leaves its outputs
    // alone.
    int current = 0, count = 1;
    getSubHBoxInfo(&current, &count);
    RECT r{0, 0, 0, 0};
    // A box is made only when it is wanted, not there yet, and has an id, a text format and a
    // rectangle. getSubHBoxRect comes last because it fills r, which the creation below uses.
    if (isWithSubHBox() && !box && CMainFrame::IDC_UILIB_SUBWND_HSPINBOX >= 1 && CMainFrame::m_strSubwndHSpinText &&
        getSubHBoxRect(&r) == 0) {
        auto* spin = new CTabSubHorizSpinBox(CMainFrame::m_strSubwndHSpinText, count);
        if (!spin->createWindow(r.left, r.top, r.right - r.left, r.bottom - r.top,
                                CMainFrame::IDC_UILIB_SUBWND_HSPINBOX, this, WS_VISIBLE, 0)) {
            quorlog(0, "sub-page spin box not created");
            // The object was never attached as a window, so it is deleted here. The failure is
            // logged but does not change the result, which stays the base class's.
            delete spin;
        }
    }
    // Looked up again because the box may be an old one or the one just made. The size goes before
    // the index, so that the index is set against the new page count.
    if (getSubHBox()) {
        setSubHBoxSize(count);
        setSubHBoxCurIndex(current);
    }
    return result;
}

int CTabControl::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    quorlog(6, "start(id=%u, code=%.4x) ...", id, code);
    CWnd* parent = getParent();
    HWND from = sender ? sender->getHwnd() : HWND_INVALID;
    // MAKELONG keeps 16 bits of each value, id low and code high: id 0x0012 with code 3 gives
    // 0x00030012. The parent's reply is dropped.
    if (parent)
        sendWndMessage(parent, MSG_COMMAND, MAKELONG(id, code), static_cast<LPARAM>(from));
    return 0;
}

int CTabControl::canHandleMiscMsg(int message)
{
    // These are the messages onMiscMsg handles itself; keep the two lists alike when adding one.
    if (message == VTCM_TABCHANGE || message == MSG_SUBHBOX_CHANGED || message == MSG_SKINBTN_FONTCHANGED)
        return 1;
    return CControlWnd::canHandleMiscMsg(message);
}

int CTabControl::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    quorlog(5, "start(msg=%.8x) ...", static_cast<unsigned>(message));
    switch (message) {
    // The message's own parameters are not used: the requested tab is read back from the control.
    // It is the selected tab, not the current one, because the change has not been made yet.
    case VTCM_TABCHANGE: {
        int id = -1, index = -1;
        if (getSelTab(&id, &index) != 0)
            return -1;
        // The hook's result is dropped, so the control gets 0 even when an override turns the
        // change down.
        onTabChangeNotify(id, index);
        return 0;
    }
    case MSG_SUBHBOX_CHANGED: onSubHBoxChange(static_cast<int>(wParam), static_cast<int>(lParam)); return 0;
    case MSG_SKINBTN_FONTCHANGED: onSkinbtnFontChange(reinterpret_cast<LOGFONT*>(lParam)); return 0;
    default: CControlWnd::onMiscMsg(message, wParam, lParam); return 0;
    }
}

// ---- hooks ----

int CTabControl::getSubHBoxRect(RECT* rc)
{
    if (rc)
        *rc = RECT{0, 0, 0, 0};
    RECT client{0, 0, 0, 0};
    // A null rc still gets this far, so a caller can ask just whether a rectangle is available.
    if (m_hWnd == HWND_INVALID || !GetClientRect(m_hWnd, &client))
        return -1;
    const int width = client.right - client.left;
    // Integer division drops fractions: a client width of 321 gives w = 128 and left = 96. The top
    // edge is counted up from the client bottom, so the box ends exactly there.
    const int w = width * 40 / 100, h = g_stUIScheme.tabSubHBoxHeight;
    const int left = (width - w) / 2, top = client.bottom - h;
    if (rc)
        *rc = RECT{left, top, left + w, top + h};
    return 0;
}

int CTabControl::getSubHBoxInfo(int* current, int* count)
{
    if (current)
        *current = 0;
    if (count)
        *count = 1;
    return 0;
}

int CTabControl::onTabChangeNotify(int, int index)
{
    quorlog(5, "start(index=%d) ...", index);
    // Setting the tab is what accepts the request; an override that does not do so leaves the
    // current tab as it was.
    return setCurTabByIndex(index);
}

int CTabControl::onSubHBoxChange(int, int selected)
{
    // The box does not move by itself on an arrow tap: the proposed index becomes the shown one
    // only through this call. An override that leaves it out keeps the old page number.
    setSubHBoxCurIndex(selected);
    return 0;
}

int CTabControl::onSkinbtnFontChange(LOGFONT* font)
{
    quorlog(CWnd::logLine(1), "start ...");
    if (!font)
        return -1;
    for (CWnd* child = getNextChild(nullptr); child; child = getNextChild(child))
        child->setWindowFont(font);
    return 0;
}

// ---- the tab list ----

int CTabControl::sendTab(int message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd == HWND_INVALID)
        return -1;
    // The control answers 0 for success; every other reply becomes -1, so callers need not know
    // the control's own codes.
    return SendMessage(m_hWnd, message, wParam, lParam) == 0 ? 0 : -1;
}

int CTabControl::getTabCount()
{
    int count = -1;
    // The control writes the count through the pointer in wParam. A local will do because
    // SendMessage returns only after the message is handled.
    if (sendTab(VTCM_GETCOUNT, reinterpret_cast<WPARAM>(&count), 0) != 0)
        return -1;
    return count;
}

// A tab record to the control: inserted or replaced at the index or id.
int CTabControl::putTab(int message, const _QUORCTRL_TABCONTROLITEM* tab, int key)
{
    if (!tab)
        return -1;
    // The item lives on the stack just for the length of the send. Whether key is an index or an
    // id depends on the message alone, so the two must be chosen together.
    QUORITEM item = toKitItem(*tab);
    return sendTab(message, static_cast<WPARAM>(key), reinterpret_cast<LPARAM>(&item));
}

// The tab at the index or id; a null record only asks whether it exists.
int CTabControl::readTab(int message, _QUORCTRL_TABCONTROLITEM* tab, int key)
{
    QUORITEM item{};
    if (sendTab(message, static_cast<WPARAM>(key), tab ? reinterpret_cast<LPARAM>(&item) : 0) != 0)
        return -1;
    // Only a successful read touches the caller's record; after -1 it still holds its old
    // contents.
    if (tab)
        fromKitItem(item, tab);
    return 0;
}

int CTabControl::addTab(const _QUORCTRL_TABCONTROLITEM* tab, int index)
{
    quorlog(CWnd::logLine(1), "start(index=%d) ...", index);
    return putTab(VTCM_ADDITEM_BYINDEX, tab, index);
}

int CTabControl::delTabByIndex(int index)
{
    quorlog(CWnd::logLine(1), "start(index=%d) ...", index);
    return sendTab(VTCM_DELITEM_BYINDEX, static_cast<WPARAM>(index), 0);
}

int CTabControl::delTabById(int id)
{
    quorlog(CWnd::logLine(1), "start(id=%d) ...", id);
    return sendTab(VTCM_DELITEM_BYID, static_cast<WPARAM>(id), 0);
}

int CTabControl::setTabDataByIndex(const _QUORCTRL_TABCONTROLITEM* tab, int index)
{
    quorlog(5, "start(index=%d) ...", index);
    return putTab(VTCM_SETITEM_BYINDEX, tab, index);
}

int CTabControl::setTabDataById(const _QUORCTRL_TABCONTROLITEM* tab, int id)
{
    quorlog(5, "start(id=%d) ...", id);
    return putTab(VTCM_SETITEM_BYID, tab, id);
}

int CTabControl::getTabDataByIndex(_QUORCTRL_TABCONTROLITEM* tab, int index)
{
    return readTab(VTCM_GETITEM_BYINDEX, tab, index);
}

int CTabControl::getTabDataById(_QUORCTRL_TABCONTROLITEM* tab, int id)
{
    return readTab(VTCM_GETITEM_BYID, tab, id);
}

// After a current-tab change: the rows are redrawn at once when shown.
int CTabControl::changedCurrent(int result)
{
    // A refused change skips the repaint, and its -1 goes back to the caller as it came.
    if (result == 0 && isWindowVisible(1))
        SendMessage(m_hWnd, MSG_NCPAINT, 0, 0);
    return result;
}

int CTabControl::setCurTabByIndex(int index)
{
    quorlog(5, "start(index=%d) ...", index);
    int current = -1;
    if (m_hWnd == HWND_INVALID)
        return -1;
    // If this read fails, current stays -1, so a real index still goes on to the control.
    getCurTab(nullptr, &current);
    // Setting the tab that is already current counts as success, with no message and no repaint.
    if (current == index)
        return 0;
    return changedCurrent(sendTab(VTCM_SETACTIVE_BYINDEX, static_cast<WPARAM>(index), 0));
}

int CTabControl::setCurTabById(int id)
{
    quorlog(5, "start(id=%d) ...", id);
    int current = -1, index = -1;
    if (m_hWnd == HWND_INVALID)
        return -1;
    // The read must succeed as well as match: after a failed one current is -1, and an id of -1
    // would otherwise pass for the current tab.
    if (getCurTab(&current, &index) == 0 && current == id)
        return 0;
    return changedCurrent(sendTab(VTCM_SETACTIVE_BYID, static_cast<WPARAM>(id), 0));
}

int CTabControl::getCurTab(int* id, int* index)
{
    if (id)
        *id = -1;
    if (index)
        *index = -1;
    // The index pointer goes in wParam and the id pointer in lParam, the reverse of the argument
    // order. Either may be null, as setCurTabByIndex does with the id.
    return sendTab(VTCM_GETACTIVE, reinterpret_cast<WPARAM>(index), reinterpret_cast<LPARAM>(id));
}

int CTabControl::getSelTab(int* id, int* index)
{
    if (id)
        *id = -1;
    if (index)
        *index = -1;
    // The parameters are laid out as in getCurTab; only the message differs, asking for the
    // selected tab.
    return sendTab(VTCM_GETSELECT, reinterpret_cast<WPARAM>(index), reinterpret_cast<LPARAM>(id));
}

// ---- the sub-page spin box ----

CWnd* CTabControl::getSubHBox()
{
    // An id below 1 means that no spin box has been set up for the program.
    if (CMainFrame::IDC_UILIB_SUBWND_HSPINBOX < 1)
        return nullptr;
    CWnd* child = getChild(CMainFrame::IDC_UILIB_SUBWND_HSPINBOX);
    // The type check is what lets the methods below cast the result to CHorizSpinBox; without it
    // another child with the same id would be miscast.
    return child && child->isHorizSpinBox() ? child : nullptr;
}

int CTabControl::setSubHBoxSize(int count)
{
    auto* box = static_cast<CHorizSpinBox*>(getSubHBox());
    if (count < 1 || !box)
        return -1;
    int size = 0;
    // An equal size is left alone, so repeated calls do not set the box again.
    if (box->getSize(&size) == 0 && size == count)
        return 0;
    return box->setSize(count);
}

int CTabControl::getSubHBoxSelIndex(int* index)
{
    if (index)
        *index = -1;
    auto* box = static_cast<CHorizSpinBox*>(getSubHBox());
    return box ? box->getSelIndex(index) : -1;
}

int CTabControl::setSubHBoxCurIndex(int index)
{
    auto* box = static_cast<CHorizSpinBox*>(getSubHBox());
    if (!box)
        return -1;
    int current = -1;
    if (box->getCurIndex(&current) == 0 && current == index)
        return 0;
    return box->setCurIndex(index);
}

// ---- children by id ----

CWnd* CTabControl::childOf(int id)
{
    quorlog(6, "start(childId=%d) ...", id);
    // A negative id is turned away before the lookup, and the helpers then treat it like a missing
    // child.
    return id < 0 ? nullptr : getChild(id);
}

int CTabControl::deleteChildWindow(int id)
{
    CWnd* child = childOf(id);
    if (!child)
        return -1;
    // Pointers to this child held elsewhere are dangling after this.
    delete child;
    return 0;
}

void CTabControl::updateChildWindow(int id, int erase)
{
    if (CWnd* child = childOf(id))
        child->updateWindow(erase);
}

int CTabControl::showChildWindow(int id, int show)
{
    CWnd* child = childOf(id);
    // showWindow reports success as nonzero, so its answer is turned round into 0 or -1;
    // enableWindow below works the same way, while setCaption and setTitle already use 0 for
    // success.
    return child && child->showWindow(show, 0) != 0 ? 0 : -1;
}

int CTabControl::enableChildWindow(int id, int enable)
{
    CWnd* child = childOf(id);
    return child && child->enableWindow(enable) != 0 ? 0 : -1;
}

int CTabControl::setChildCaption(int id, const char* text)
{
    CWnd* child = childOf(id);
    return text && child && child->setCaption(text) == 0 ? 0 : -1;
}

// The text read by the child's getter into the buffer, emptied first.
int CTabControl::readChildText(int id, char* buf, int size, int (CWnd::*read)(char*, int))
{
    if (!buf || size < 1)
        return -1;
    // Emptied before the lookup, so a missing child leaves an empty string and not old text. Only
    // a null buffer or a size below 1 returns before this.
    buf[0] = '\0';
    CWnd* child = childOf(id);
    return child && (child->*read)(buf, size) == 0 ? 0 : -1;
}

int CTabControl::getChildCaption(int id, char* buf, int size)
{
    return readChildText(id, buf, size, &CWnd::getCaption);
}

int CTabControl::setChildTitle(int id, const char* text)
{
    CWnd* child = childOf(id);
    return text && child && child->setTitle(text) == 0 ? 0 : -1;
}

int CTabControl::getChildTitle(int id, char* buf, int size)
{
    return readChildText(id, buf, size, &CWnd::getTitle);
}

DWORD CTabControl::getChildStyle(int id)
{
    CWnd* child = childOf(id);
    // A result of 0 can mean a missing child or a child with no style bits set.
    return child ? child->getWindowStyle() : 0;
}

DWORD CTabControl::getChildExStyle(int id)
{
    CWnd* child = childOf(id);
    return child ? child->getWindowExStyle() : 0;
}

void CTabControl::setChildFgColor(int id, gal_pixel color, int alsoActive, int alsoDisabled)
{
    if (CWnd* child = childOf(id))
        child->setWindowFgColor(color, alsoActive, alsoDisabled);
}

void CTabControl::setChildBkColor(int id, gal_pixel color, int alsoActive, int alsoDisabled)
{
    if (CWnd* child = childOf(id))
        child->setWindowBkColor(color, alsoActive, alsoDisabled);
}

gal_pixel CTabControl::getChildFgColor(int id)
{
    CWnd* child = childOf(id);
    // Here too 0 is ambiguous, as it can also be a real pixel value.
    return child ? child->getWindowFgColor() : 0;
}

gal_pixel CTabControl::getChildBkColor(int id)
{
    CWnd* child = childOf(id);
    return child ? child->getWindowBkColor() : 0;
}

void CTabControl::setChildFont(int id, PLOGFONT font)
{
    if (CWnd* child = childOf(id))
        child->setWindowFont(font);
}

PLOGFONT CTabControl::getChildFont(int id)
{
    CWnd* child = childOf(id);
    return child ? child->getWindowFont() : nullptr;
}

int CTabControl::getChildChecked(int id)
{
    CWnd* child = childOf(id);
    // The type is tested before each cast, because the two classes are reached through a plain
    // CWnd pointer.
    if (child && child->isCheckBox())
        return static_cast<CCheckBox*>(child)->getChecked();
    if (child && child->isRadioBox())
        return static_cast<CRadioBox*>(child)->getChecked();
    return 0;
}

int CTabControl::setChildChecked(int id, int state)
{
    CWnd* child = childOf(id);
    if (child && child->isCheckBox())
        return static_cast<CCheckBox*>(child)->setChecked(state);
    if (child && child->isRadioBox())
        return static_cast<CRadioBox*>(child)->setChecked(state);
    // Unlike the getter, which gives 0 for a child that cannot be checked, the setter reports it
    // as -1.
    return -1;
}

CComboBox* CTabControl::comboChild(int id)
{
    CWnd* child = childOf(id);
    // The casts to CComboBox rest on this test, so the item helpers below should go through here
    // and not through childOf.
    return child && child->isComboBox() ? static_cast<CComboBox*>(child) : nullptr;
}

CProgressClock* CTabControl::clockChild(int id)
{
    CWnd* child = childOf(id);
    return child && child->isProgressClock() ? static_cast<CProgressClock*>(child) : nullptr;
}

int CTabControl::setChildCurItemByIndex(int id, int index)
{
    quorlog(CWnd::logLine(0), "start(childId=%d, itemIndex=%d) ...", id, index);
    // A negative index is refused before the child is looked up, so it cannot reach the combo box
    // as a way to clear the choice.
    CComboBox* combo = index < 0 ? nullptr : comboChild(id);
    const int ret = combo && combo->setCurItemByIndex(index) == 0 ? 0 : -1;
    quorlog(CWnd::logLine(0), "done!(ret=%d)", ret);
    return ret;
}

int CTabControl::setChildCurItemById(int id, int itemId)
{
    quorlog(CWnd::logLine(0), "start(childId=%d, itemId=%d) ...", id, itemId);
    CComboBox* combo = itemId < 0 ? nullptr : comboChild(id);
    const int ret = combo && combo->setCurItemById(itemId) == 0 ? 0 : -1;
    quorlog(CWnd::logLine(0), "done!(ret=%d)", ret);
    return ret;
}

int CTabControl::getChildCurItem(int id, int* itemId, int* index)
{
    if (itemId)
        *itemId = -1;
    if (index)
        *index = -1;
    CComboBox* combo = comboChild(id);
    // Without a combo box both outputs keep the -1 set above.
    return combo ? combo->getCurItem(itemId, index) : -1;
}

int CTabControl::getChildSelItem(int id, int* itemId, int* index)
{
    if (itemId)
        *itemId = -1;
    if (index)
        *index = -1;
    CComboBox* combo = comboChild(id);
    return combo ? combo->getSelItem(itemId, index) : -1;
}

int CTabControl::setChildProgressState(int id, int shown, int running)
{
    CProgressClock* clock = clockChild(id);
    return clock ? clock->setProgressState(shown, running) : -1;
}

int CTabControl::setChildProgressStep(int id, int step)
{
    CProgressClock* clock = clockChild(id);
    return clock ? clock->setProgressStep(step) : -1;
}

// ---- the sub-page spin box object ----

int CTabSubHorizSpinBox::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // Both indexes must be read before the parent is told. With page 2 shown and page 3 proposed,
    // the parent's onMiscMsg calls onSubHBoxChange(2, 3), which moves the box to 3. Any other
    // command ends here, as the base class is not called.
    int current = -1, selected = -1;
    if (id == static_cast<unsigned>(getID()) && code == VHSN_SELCHANGED && getCurIndex(&current) == 0 &&
        getSelIndex(&selected) == 0)
        sendWndMessage(getParent(), MSG_SUBHBOX_CHANGED, static_cast<WPARAM>(current), static_cast<LPARAM>(selected));
    return 0;
}
