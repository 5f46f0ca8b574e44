/*
 * Steps through a list of pages from a timer: each tick looks at the flags of the current page,
 * removes its windows once it is done or aborted, and creates the windows of the next one. Pages
 * report back through pointers into the flag arrays held by the dialog. When the index reaches the
 * count the timer is stopped and the dialog ends with 1. Derived classes supply the count, the
 * pages and the brief text through virtual methods.
 */
#include "platform-ui/shell/dialogs/KestaSaveLoadDlg.h"

#include "client/KestaClient.h"
#include "gui/framework/CStatic.h"
#include "platform-ui/shell/pages/KestaInitPage.h"
#include "store/strtable/QuorStrTable.h"

namespace {

const _QUOR_CTRLDATA kAbortButton[] = {
    {"pushbutton", 0, 0, 0, 0, 0, 3, "Abort", nullptr, nullptr, 0, nullptr},
};
// Two timer ticks a second.
constexpr int kTimerPeriod = 50;
// Centred horizontally and vertically.
constexpr DWORD kCentred = 0x22;

}  // namespace

CKestaSaveLoadDlg::CKestaSaveLoadDlg(const char* caption, CWnd* owner)
    : CSkinDialog(caption, 1, kAbortButton, 0, nullptr, owner)
{
}

CKestaSaveLoadDlg::~CKestaSaveLoadDlg()
{
    if (m_bTimer)
        killTimer(TIMER_ID);
}

int CKestaSaveLoadDlg::onCreateSpecs()
{
    const int ret = CSkinDialog::onCreateSpecs();
    m_iIndex = 0;
    // Asked here and not in the constructor, where the virtual call would not reach a derived
    // class. The count is cut to 16, the size of the flag arrays, so 20 pages would run as 16.
    m_iCount = getPageNumber();
    if (m_iCount > MAX_PAGES)
        m_iCount = MAX_PAGES;
    m_bTimer = setTimer(TIMER_ID, kTimerPeriod) ? 1 : 0;
    return ret;
}

int CKestaSaveLoadDlg::onTimer(int timerId)
{
    if (timerId != TIMER_ID)
        return CSkinDialog::onTimer(timerId);
    // An aborted page moves the sequence on just like a finished one. With one page, the tick
    // after its flag is set deletes windows 201 and 401, raises the index to 1 and ends the
    // dialog.
    if (m_iIndex < m_iCount && (m_aDone[m_iIndex] || m_aAborted[m_iIndex])) {
        delete getChild(PAGE_ID + m_iIndex);
        delete getChild(BRIEF_ID + m_iIndex);
        ++m_iIndex;
    }
    if (m_iIndex >= m_iCount) {
        killTimer(TIMER_ID);
        m_bTimer = 0;
        endDialog(1, 0);
        return 0;
    }
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int brief = isBriefUIMode();
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    // Creation is tried only while the window is absent, so later ticks leave a running page alone
    // and a failed creation is tried again.
    if (!getChild(PAGE_ID + m_iIndex)) {
        if (CWnd* page = allocSaveLoadPage(m_iIndex, &m_aDone[m_iIndex], &m_aAborted[m_iIndex])) {
            if (!page->createWindow(rc.left, rc.top, w, h, PAGE_ID + m_iIndex, this, brief ? 0 : WS_VISIBLE, 0))
                delete page;
        }
    }
    if (!getChild(BRIEF_ID + m_iIndex)) {
        if (CWnd* info = allocBriefInfo(m_iIndex, &m_aDone[m_iIndex], &m_aAborted[m_iIndex])) {
            // Both windows exist in either mode; brief mode only swaps which of them is visible,
            // so the page still runs behind the text.
            DWORD style = brief ? WS_VISIBLE : 0;
            if (info->isStatic())
                style |= kCentred;
            if (!info->createWindow(rc.left, rc.top, w, h, BRIEF_ID + m_iIndex, this, style, 0))
                delete info;
        }
    }
    return 0;
}

int CKestaSaveLoadDlg::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == 1)
        return endDialog(1, 0);
    if (id == 3)
        return endDialog(3, 0);
    return CSkinDialog::onCommand(id, code, sender);
}

CKestaInitDlg_SetLoad::CKestaInitDlg_SetLoad(CWnd* owner) : CKestaSaveLoadDlg(g_strInitSettingsLoad, owner) {}

int CKestaInitDlg_SetLoad::isBriefUIMode()
{
    return CKestaClient::g_bVerbose ? 0 : 1;
}

CWnd* CKestaInitDlg_SetLoad::allocSaveLoadPage(int index, int32_t* done, int32_t* aborted)
{
    // Index 0 is the one page that getPageNumber announces.
    return index == 0 ? new CKestaInitPage("common load", done, aborted) : nullptr;
}

CWnd* CKestaInitDlg_SetLoad::allocBriefInfo(int, int32_t*, int32_t*)
{
    return new CStatic(g_strInitSettingsLoad, nullptr);
}
