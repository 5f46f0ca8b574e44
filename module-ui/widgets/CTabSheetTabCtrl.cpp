/*
 * Keeps a tab strip in step with a list of entries and shows the selected entry's sheet below it.
 * m_pTabs holds one flag per entry saying whether its tab is in the strip, so updateTabs touches
 * only what differs. A tab's id is m_nIdBase plus the entry's order number, and a tab change finds
 * its entry by that sum, so order numbers must be unique within a list. SetTabs belongs before the
 * window is created, because it resets the flags without touching the strip.
 */
#include "module-ui/widgets/CTabSheetTabCtrl.h"

#include "engine/core/Parameter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

namespace {
// Gives the base constructor one tab to start with; onCreateChild takes it out again.
const _QUORCTRL_TABCONTROLITEM kPlaceholderTab[] = {{201, "Dummy", -1}};
}

CTabSheetTabCtrl::CTabParameter CTabSheetTabCtrl::g_EvilTab("Evil Tab", 0, nullptr);

CTabSheetTabCtrl::CTabParameter::CTabParameter(const char* name, int orderNumber, CGuiTabSheet* sheet)
    : m_pName(name), m_nOrderNumber(orderNumber), m_pSheet(sheet)
{
}

CTabSheetTabCtrl::CTabParameter::~CTabParameter()
{
    delete m_pSheet;
}

CTabSheetTabCtrl::CValidTabParameter::CValidTabParameter(const char* name, int orderNumber, CGuiTabSheet* sheet,
                                                         CBoolParameter* first, CBoolParameter* second)
    : CTabParameter(name, orderNumber, sheet), m_pFirst(first), m_pSecond(second)
{
}

bool CTabSheetTabCtrl::CValidTabParameter::isValid()
{
    // An entry whose condition is not built is never offered.
    const uint8_t group = CGuiObject::getGroup();
    // A null second condition asks for nothing more; a null first one ends the test before any
    // read.
    return m_pFirst && m_pFirst->Read(group) && (!m_pSecond || m_pSecond->Read(group));
}

CTabSheetTabCtrl::CTabSheetTabCtrl(int idBase) : CGuiTabSheet("CTabSheetTabCtrl", 1, kPlaceholderTab), m_nIdBase(idBase)
{
}

CTabSheetTabCtrl::~CTabSheetTabCtrl()
{
    // The sheets' windows first: the entries own the sheets.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Only after destroyWindow, which still writes to these flags. The entries must be alive then
    // as well, as it goes through them for their sheets.
    delete[] m_pTabs;
}

void CTabSheetTabCtrl::SetTabs(CTabParameter** entries, int count)
{
    for (int i = 0; i < count; ++i)
        if (entries[i] == &g_EvilTab)
            std::puts("ERROR Evil Tab detected!!!!!!");
    m_ppEntries = entries;
    m_nCount = count > 0 ? count : 0;
    delete[] m_pTabs;
    // The parentheses zero the flags, meaning no tab is in the strip yet. An empty list has no
    // array, and the loops and hasTab stay off it through m_nCount.
    m_pTabs = m_nCount > 0 ? new uint8_t[m_nCount]() : nullptr;
}

// Tells what the strip holds, which can differ from what is offered until updateTabs runs.
bool CTabSheetTabCtrl::hasTab(int index) const
{
    return index >= 0 && index < m_nCount && m_pTabs[index] != 0;
}

// The index is not checked here; callers pass 0 to m_nCount - 1.
bool CTabSheetTabCtrl::offered(int index)
{
    return m_ppEntries[index] && m_ppEntries[index]->isValid();
}

void CTabSheetTabCtrl::updateTabs()
{
    // Counts the offered entries passed so far, which is where the next new tab goes. With tabs
    // for entries 0 and 2 in the strip and entry 1 newly offered, its tab is inserted at position
    // 1, between them.
    int position = 0;
    for (int i = 0; i < m_nCount; ++i) {
        CTabParameter* e = m_ppEntries[i];
        if (offered(i)) {
            if (!m_pTabs[i]) {
                const _QUORCTRL_TABCONTROLITEM item{m_nIdBase + e->getOrderNumber(), e->getName(), -1};
                addTab(&item, position);
                m_pTabs[i] = 1;
            }
            ++position;
        } else if (m_pTabs[i]) {
            // Without the entry its tab id cannot be worked out, so for a null slot only the flag
            // is cleared.
            if (e)
                delTabById(m_nIdBase + e->getOrderNumber());
            m_pTabs[i] = 0;
        }
    }
    // The kit works out the client area only when the window is sized: a
    // strip that gained or lost a row would leave the sheet over a row of tabs.
    RECT rc{0, 0, 0, 0};
    // Moves the window to the place it already has, purely to set off that calculation.
    if (getHwnd() != HWND_INVALID && GetWindowRect(getHwnd(), &rc))
        MoveWindow(getHwnd(), rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
}

// m_pCurrent must not be null; both callers check. An entry without a sheet still gets its tab
// selected.
void CTabSheetTabCtrl::showCurrent()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int id = m_nIdBase + m_pCurrent->getOrderNumber();
    if (CGuiTabSheet* sheet = m_pCurrent->getTabSheet())
        sheet->createWindow(rc.left, rc.top + 1, rc.right - rc.left, rc.bottom - rc.top - 1, id, this, WS_VISIBLE, 0);
    setCurTabById(id);
}

int CTabSheetTabCtrl::onCreateChild()
{
    // The placeholder has to go before updateTabs, which inserts from position 0: afterwards index
    // 0 would be a real tab.
    delTabByIndex(0);
    updateTabs();
    bool currentOffered = false;
    // A selection is kept only if it is still in the list and still offered; otherwise the first
    // offered entry takes its place, or none.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppEntries[i] == m_pCurrent && m_pCurrent && offered(i))
            currentOffered = true;
    if (!currentOffered) {
        m_pCurrent = nullptr;
        for (int i = 0; i < m_nCount && !m_pCurrent; ++i)
            if (offered(i))
                m_pCurrent = m_ppEntries[i];
    }
    if (m_pCurrent)
        showCurrent();
    updateWindow(1);
    return CGuiTabSheet::onCreateChild();
}

int CTabSheetTabCtrl::onTabChangeNotify(int id, int)
{
    int current = -1, index = -1;
    getCurTab(&current, &index);
    if (current == id)
        return 0;
    // Needs the old m_pCurrent, so it comes before the search replaces it.
    if (m_pCurrent && m_pCurrent->getTabSheet())
        m_pCurrent->getTabSheet()->destroyWindow(0);
    m_pCurrent = nullptr;
    // If no offered entry has this id, m_pCurrent stays null and the area below the strip stays
    // empty.
    for (int i = 0; i < m_nCount && !m_pCurrent; ++i)
        if (offered(i) && m_nIdBase + m_ppEntries[i]->getOrderNumber() == id)
            m_pCurrent = m_ppEntries[i];
    if (m_pCurrent)
        showCurrent();
    return 0;
}

int CTabSheetTabCtrl::destroyWindow(int flag)
{
    // Includes entries no longer offered, whose sheets may still have a window.
    for (int i = 0; i < m_nCount; ++i)
        if (m_ppEntries[i] && m_ppEntries[i]->getTabSheet())
            m_ppEntries[i]->getTabSheet()->destroyWindow(flag);
    // The strip goes with the window: a new window starts from the first
    // entry offered then.
    m_pCurrent = nullptr;
    // If a flag stayed set, updateTabs would take that tab as present and leave it out of the next
    // window's strip.
    for (int i = 0; i < m_nCount; ++i)
        m_pTabs[i] = 0;
    return CGuiTabSheet::destroyWindow(flag);
}

void CTabSheetTabCtrl::updateData()
{
    if (m_pCurrent && m_pCurrent->getTabSheet())
        m_pCurrent->getTabSheet()->updateData();
}

int CTabSheetTabCtrl::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // The base class gets the notification too, after the sheet has updated.
    if (code == UICODE_CHANGED)
        updateData();
    return CGuiTabSheet::onCommand(id, code, sender);
}
