/*
 * Turns calls on a combo box object into VCBM_ messages to its kit window, and turns a tap in the
 * drop-down back into one command for the parent. The constructor packs items, image and row texts
 * into a creation record that createWindow() later hands to the kit; after that, changes travel
 * through send(), which reduces the kit's answer to 0 or -1. For the drop-down, the kit asks
 * through onMiscMsg(), showDropDown() runs the modal dialog, onCommand() stores the choice and
 * onPopupClosed() posts it. m_pDropDown, m_bChoicePending and m_iPendingCode carry the state
 * between those steps.
 */
#include "gui/framework/CComboBox.h"

#include "gui/framework/CBitMap.h"
#include "gui/framework/CComboDialog.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/FrameworkLog.h"

namespace {

// Lets the query methods accept a null pointer for an output the caller does not want, as
// setCurItemByIndex() does for the id.
void put(int* out, int value)
{
    if (out)
        *out = value;
}

}  // namespace

CComboBox::CComboBox(const char* caption, const char* imageName, int count, const _QUORCTRL_COMBOBOXITEM* items,
                     const char* addText, const char* delText, const char* saveText, const char* reserveText)
    : CControlWnd(caption)
{
    quorlog(CWnd::logLine(0), "start ...");
    setClassName("vcombobox1");
    // A null array gives an empty box whatever the count says. Items with a refused id are left
    // out and the rest move up: five items with one refused make a box of four, so indexes can
    // differ from those of the caller's array.
    for (int i = 0; items && i < count; ++i) {
        if (checkId(items[i].id) != 0)
            continue;
        COMBOBOXITEM record{};
        composeItemData(&items[i], &record);
        m_createItems.push_back(record);
    }
    m_createData.image = loadImage(imageName);
    // Count and address are taken only after the loop, because push_back may move the vector's
    // storage. From here until the window is created m_createItems must not change, or the record
    // would point at freed memory.
    m_createData.count = static_cast<int32_t>(m_createItems.size());
    m_createData.items = m_createItems.empty() ? nullptr : m_createItems.data();
    const char* texts[VCB_ROWS] = {addText, delText, saveText, reserveText};
    for (int row = 0; row < VCB_ROWS; ++row)
        m_createData.rowText[row] = texts[row];
    // The address of a member is stored, so the record lives exactly as long as this object;
    // createWindow() passes it on as the additional data.
    m_dwAddData = reinterpret_cast<DWORD_PTR>(&m_createData);
    quorlog(CWnd::logLine(0), "done!");
}

CComboBox::~CComboBox()
{
    // The address goes first, so that it never refers to a record whose items are already cleared.
    m_dwAddData = 0;
    m_createItems.clear();
    CBitMap::UnloadAllBitMaps(this);
}

DWORD CComboBox::fixCreateStyle(DWORD style)
{
    return style | WS_TABSTOP;
}

void CComboBox::getWndFgColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    if (normal)
        *normal = 0;
    if (active)
        *active = 0;
    if (disabled)
        *disabled = PIXEL_darkgray;
}

void CComboBox::getWndBkColors(gal_pixel* normal, gal_pixel* active, gal_pixel* disabled)
{
    if (normal)
        *normal = 65535;
    if (active)
        *active = 0x64DF;
    if (disabled)
        *disabled = 65535;
}

int CComboBox::isReadOnly()
{
    // The read-only state is kept in the window style alone, not in the object; without a window
    // the box therefore counts as writable.
    return m_hWnd != HWND_INVALID && (getWindowStyle() & VCBS_READONLY) ? 1 : 0;
}

int CComboBox::setReadOnly(int readOnly, int)
{
    // Nothing is remembered for a later window, which is why createWindow() passes on the parent's
    // read-only state only once the window exists.
    if (m_hWnd == HWND_INVALID)
        return -1;
    if (readOnly)
        includeWindowStyle(VCBS_READONLY);
    else
        excludeWindowStyle(VCBS_READONLY);
    return 0;
}

// ---- sending to the kit box ----

int CComboBox::send(int message, WPARAM wParam, LPARAM lParam)
{
    // The kit answers 0 for success and any other answer becomes -1. A message that yields a value
    // must therefore deliver it through a pointer, as in getIndexAndId() and getItem().
    if (m_hWnd == HWND_INVALID)
        return -1;
    return sendWndMessage(this, message, wParam, lParam) == 0 ? 0 : -1;
}

int CComboBox::checkId(int id)
{
    // Negative ids pass this test; onCommand() reports the choice of such an item as VCLN_ITEM.
    if (id < FIRST_REFUSED_ID)
        return 0;
    quorlog(0, "item id %d (0x%x) refused: from 0x%x up the ids are the extra rows' codes", id,
            static_cast<unsigned>(id), static_cast<unsigned>(FIRST_REFUSED_ID));
    return -1;
}

void CComboBox::composeItemData(const _QUORCTRL_COMBOBOXITEM* item, COMBOBOXITEM* record)
{
    quorlog(7, "start ...");
    *record = COMBOBOXITEM{};
    record->id = item->id;
    record->mask = 6;
    // Only the pointer is taken over, so the caller's text has to stay alive until the kit has
    // received the record.
    record->text = item->text;
    quorlog(7, "done");
}

void CComboBox::decomposeItemData(const COMBOBOXITEM* record, _QUORCTRL_COMBOBOXITEM* item)
{
    quorlog(7, "start ...");
    item->id = record->id;
    item->text = record->text;
    quorlog(7, "done");
}

// The four row switches differ only in their message; the flag travels in lParam.
int CComboBox::enableRow(int message, int enable)
{
    quorlog(4, "start(enable=%d) ...", enable);
    const int rc = send(message, 0, enable);
    quorlog(4, "done!(ret=%d)", rc);
    return rc;
}

int CComboBox::enableAdd(int enable)
{
    return enableRow(VCBM_ENABLEADD, enable);
}

int CComboBox::enableDel(int enable)
{
    return enableRow(VCBM_ENABLEDEL, enable);
}

int CComboBox::enableSave(int enable)
{
    return enableRow(VCBM_ENABLESAVE, enable);
}

int CComboBox::enableReserve(int enable)
{
    return enableRow(VCBM_ENABLERESERVE, enable);
}

int CComboBox::resetContent()
{
    if (send(VCBM_RESET, 0, 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

// A failed query, for instance without a window, is reported as an empty box.
int CComboBox::getCount()
{
    int count = 0;
    return queryInt(VCBM_GETCOUNT, &count) == 0 ? count : 0;
}

int CComboBox::sendItem(int message, WPARAM where, const _QUORCTRL_COMBOBOXITEM* item)
{
    if (!item || checkId(item->id) != 0)
        return -1;
    // The record lives on the stack, which works because the message is sent and not posted: the
    // kit has finished with it when send() returns.
    COMBOBOXITEM record{};
    composeItemData(item, &record);
    return send(message, where, reinterpret_cast<LPARAM>(&record));
}

int CComboBox::addItemByIndex(const _QUORCTRL_COMBOBOXITEM* item, int index)
{
    return sendItem(VCBM_ADDITEM_BYINDEX, static_cast<WPARAM>(index), item);
}

int CComboBox::delItemByIndex(int index)
{
    return send(VCBM_DELITEM_BYINDEX, static_cast<WPARAM>(index), 0);
}

int CComboBox::delItemById(int id)
{
    return send(VCBM_DELITEM_BYID, static_cast<WPARAM>(id), 0);
}

int CComboBox::setItemByIndex(const _QUORCTRL_COMBOBOXITEM* item, int index)
{
    // The repaint follows only a change the kit accepted; a null item or a refused id ends here
    // with the box as it was.
    if (sendItem(VCBM_SETITEM_BYINDEX, static_cast<WPARAM>(index), item) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

int CComboBox::setItemById(const _QUORCTRL_COMBOBOXITEM* item, int id)
{
    if (sendItem(VCBM_SETITEM_BYID, static_cast<WPARAM>(id), item) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

// A null item is allowed and turns the call into a test of whether such an item exists. On failure
// the caller's item stays untouched.
int CComboBox::getItem(int message, WPARAM where, _QUORCTRL_COMBOBOXITEM* item)
{
    COMBOBOXITEM record{};
    if (send(message, where, reinterpret_cast<LPARAM>(&record)) != 0)
        return -1;
    if (item)
        decomposeItemData(&record, item);
    return 0;
}

int CComboBox::getItemByIndex(_QUORCTRL_COMBOBOXITEM* item, int index)
{
    return getItem(VCBM_GETITEM_BYINDEX, static_cast<WPARAM>(index), item);
}

int CComboBox::getItemById(_QUORCTRL_COMBOBOXITEM* item, int id)
{
    return getItem(VCBM_GETITEM_BYID, static_cast<WPARAM>(id), item);
}

int CComboBox::setCurItemByIndex(int index)
{
    int current = -1;
    getCurItem(nullptr, &current);
    if (current == index)
        return 0;
    if (send(VCBM_SETACTIVE_BYINDEX, static_cast<WPARAM>(index), 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

int CComboBox::setCurItemById(int id)
{
    int current = -1;
    // The result is tested as well as the value, because negative ids are legal: after a failed
    // query current is still -1 and would match a request for id -1.
    if (getCurItem(&current, nullptr) == 0 && current == id)
        return 0;
    if (send(VCBM_SETACTIVE_BYID, static_cast<WPARAM>(id), 0) != 0)
        return -1;
    invalidateRect(nullptr, 1, 0);
    return 0;
}

// The kit writes the index through wParam and the id through lParam, into locals, since either of
// the caller's pointers may be null. Both outputs are set to -1 beforehand, so they are defined
// even when the kit refuses.
int CComboBox::getIndexAndId(int message, int* id, int* index)
{
    put(id, -1);
    put(index, -1);
    int i = -1, d = -1;
    if (send(message, reinterpret_cast<WPARAM>(&i), reinterpret_cast<LPARAM>(&d)) != 0)
        return -1;
    put(id, d);
    put(index, i);
    return 0;
}

int CComboBox::getCurItem(int* id, int* index)
{
    return getIndexAndId(VCBM_GETACTIVE, id, index);
}

int CComboBox::getSelItem(int* id, int* index)
{
    return getIndexAndId(VCBM_GETSELECT, id, index);
}

// ---- the drop-down ----

int CComboBox::showDropDown(int show)
{
    quorlog(5, "start(bShowList=%d) ...", show);
    int rc = 0;
    if (!show) {
        if (CDialog* open = dropDown())
            CDialog::closeDialog(open, 0, 0);
        else
            rc = -1;
    } else if (m_pDropDown || isReadOnly() || m_hWnd == HWND_INVALID || (getWindowStyle() & WS_DISABLED)) {
        rc = -1;
    } else {
        (new CComboDialog(this))->modal(CMainFrame::IDD_UILIB_COMBOLIST, 0, 0, 0);
    }
    quorlog(rc == 0 ? 5 : 0, "done!(ret=%d)", rc);
    return rc;
}

// The recorded pointer is checked against the live objects before anyone uses it, so a dialog that
// has gone is treated as no dialog.
CDialog* CComboBox::dropDown() const
{
    return isValidCWnd(m_pDropDown) ? m_pDropDown : nullptr;
}

int CComboBox::getDroppedState()
{
    return m_pDropDown ? 1 : 0;
}

// The messages named here must match the cases in onMiscMsg().
int CComboBox::canHandleMiscMsg(int message)
{
    if (message == VCBM_SHOWDROPDOWN || message == VCBM_GETDROPDOWN)
        return 1;
    return CControlWnd::canHandleMiscMsg(message);
}

int CComboBox::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    // lParam has two meanings: for VCBM_SHOWDROPDOWN it is the show flag, for VCBM_GETDROPDOWN the
    // address that receives the state.
    switch (message) {
    case VCBM_SHOWDROPDOWN: return showDropDown(lParam != 0 ? 1 : 0) == 0 ? 0 : -1;
    case VCBM_GETDROPDOWN: put(reinterpret_cast<int*>(lParam), getDroppedState()); return 0;
    default: return CControlWnd::onMiscMsg(message, wParam, lParam);
    }
}

int CComboBox::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (static_cast<int>(id) != getID())
        return 0;
    // The list reports only that an item was chosen, so its id is asked from the kit box. Choosing
    // item 7 leaves 7 as the pending code, while an extra row leaves its own code; checkId() keeps
    // the two ranges apart.
    if (code == VCLN_ITEM) {
        int chosenId = -1;
        getSelItem(&chosenId, nullptr);
        m_iPendingCode = chosenId < 0 ? VCLN_ITEM : chosenId;
    } else {
        m_iPendingCode = static_cast<int>(code);
    }
    // A separate flag is needed because 0 is a valid item id and so a valid pending code. It is
    // set before the dialog is closed, so that onPopupClosed() finds it even if closing completes
    // at once.
    m_bChoicePending = 1;
    if (CDialog* open = dropDown())
        CDialog::closeDialog(open, 0, 1);
    return 0;
}

int CComboBox::onPopupOpened(int id, CWnd* popup)
{
    // The test for a dialog is what makes the cast below valid; other popups are not recorded.
    if (isValidCWnd(popup) && popup->isDialog())
        m_pDropDown = static_cast<CDialog*>(popup);
    return CControlWnd::onPopupOpened(id, popup);
}

int CComboBox::onPopupClosing(int id, int result, CWnd* popup)
{
    // Another popup closing must not clear the record of a drop-down that is still open.
    if (popup && popup == m_pDropDown)
        m_pDropDown = nullptr;
    return CControlWnd::onPopupClosing(id, result, popup);
}

int CComboBox::onPopupClosed(int id, int result)
{
    const int rc = CControlWnd::onPopupClosed(id, result);
    if (m_bChoicePending && id == CMainFrame::IDD_UILIB_COMBOLIST) {
        // Posted, so the parent acts after this handler has returned. The control id fills the low
        // 16 bits and the choice the high ones: control 101 with item 7 gives 0x00070065. The -1
        // says that no sender window is named.
        if (CWnd* parent = getParent())
            postWndMessage(parent, MSG_COMMAND, MAKELONG(getID(), m_iPendingCode), static_cast<LPARAM>(-1));
        // Cleared even without a parent, so that a later drop-down closed without a choice reports
        // nothing.
        m_bChoicePending = 0;
        m_iPendingCode = 0;
    }
    return rc;
}
