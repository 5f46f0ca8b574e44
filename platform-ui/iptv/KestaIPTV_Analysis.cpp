/*
 * Runs a tab bar over one sub-tab window at a time and watches for stream data with two pop-ups. A
 * tab switch destroys the existing sub-window before making the next, so the child that exists is
 * itself the record of the current tab. A maintain first tests the report for data, then is posted
 * on to the sub-tab. SetTimer opens the detection window, onStreamDetect measures against it, and
 * the answer to the retry question reopens it or ends the analyser through the parent page.
 */
#include "platform-ui/iptv/KestaIPTV_Analysis.h"

#include "base/qolog.h"
#include "client/KestaNetTestClient_iptv.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/UiCodes.h"
#include "platform-ui/iptv/KestaIPTVTestPage.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisDetails.h"
#include "platform-ui/iptv/KestaIPTV_AnalysisViews.h"
#include "platform-ui/iptv/KestaIptvAnalysisCells.h"
#include "store/KestaStore_Result.h"
#include "store/features/KestaIptvRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <ctime>
#include <new>

namespace {

constexpr int kLogInf = 2;
constexpr int kYes = 6, kNo = 7;
constexpr DWORD kMediumDialog = 0x20, kLargeDialog = 0x30;
constexpr int kNoButtons = -1;
constexpr int kYesNo = 2;

// The monotonic clock keeps the detection window right when the wall clock is changed.
int32_t monotonicSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<int32_t>(ts.tv_sec);
}

}  // namespace

int32_t (*CKestaIPTV_Analysis::s_pfnNow)() = monotonicSeconds;

CKestaIPTV_Analysis::CKestaIPTV_Analysis(const char* name, int port)
    : CKestaIPTVTest_Base(name, port, 3,
                          std::initializer_list<_QUORCTRL_TABCONTROLITEM>{{IDT_TS, g_strIptvTsSummary, -1},
                                                                          {IDT_STREAMS, g_strIptvStreamsSummary, -1},
                                                                          {IDT_DETAILS, g_strIptvDetails, -1}}
                              .begin()),
      m_pReport(kestaIptvReportOf(m_pIptvClient))
{
}

int CKestaIPTV_Analysis::onCreateChild()
{
    quorlog(kLogInf, "start ...");
    CKestaIPTVTest_Base::onCreateChild();
    createTsUI();
    setCurTabById(IDT_TS);
    quorlog(kLogInf, "done!(ret=%d)", 0);
    return 0;
}

// Any child with this id goes first, so an id never has two windows. stepCode only reaches the
// log; callers see -1 for a failed allocation or window and 0 for success.
template <class T>
int CKestaIPTV_Analysis::createSub(int id, int stepCode)
{
    quorlog(kLogInf, "start ...");
    deleteSub(id);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    int code = 0;
    T* tab = new (std::nothrow) T(getName(), m_iPortID, m_pIptvClient);
    const DWORD style = id == IDT_TS ? WS_VISIBLE : WS_VISIBLE | WS_BORDER;
    if (!tab) {
        code = stepCode;
    } else if (!tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, id, this, style, 0)) {
        // The window was not created, so the object is still ours to delete.
        delete tab;
        code = stepCode;
    }
    quorlog(kLogInf, "done!(ret=%d)", code);
    return code ? -1 : 0;
}

int CKestaIPTV_Analysis::deleteSub(int id)
{
    if (getChild(id))
        deleteChildWindow(id);
    return 0;
}

int CKestaIPTV_Analysis::createTsUI()
{
    return createSub<CKestaIPTV_Analysis_TS>(IDT_TS, 11);
}
int CKestaIPTV_Analysis::deleteTsUI()
{
    return deleteSub(IDT_TS);
}
int CKestaIPTV_Analysis::createStreamsUI()
{
    return createSub<CKestaIPTV_Analysis_Streams>(IDT_STREAMS, 12);
}
int CKestaIPTV_Analysis::deleteStreamsUI()
{
    return deleteSub(IDT_STREAMS);
}
int CKestaIPTV_Analysis::createDetailsUI()
{
    return createSub<CKestaIPTV_Analysis_Details>(IDT_DETAILS, 13);
}
int CKestaIPTV_Analysis::deleteDetailsUI()
{
    return deleteSub(IDT_DETAILS);
}

int CKestaIPTV_Analysis::onMaintain(int arg)
{
    onStreamDetect();
    for (const int id : {IDT_TS, IDT_STREAMS, IDT_DETAILS})
        if (CWnd* sub = getChild(id))
            postWndMessage(sub, MSG_MAINTAIN, 0, arg);
    return 0;
}

// The current tab is found by asking which child exists. Choosing it again keeps its window; an id
// outside the three sub-tabs removes the current window, makes none and passes -1 as the bar's
// index.
int CKestaIPTV_Analysis::onTabChangeNotify(int id, int index)
{
    int current = 0;
    for (const int sub : {IDT_TS, IDT_STREAMS, IDT_DETAILS})
        if (!current && getChild(sub))
            current = sub;
    if (id == current)
        return 0;
    if (current)
        deleteSub(current);
    switch (id) {
    case IDT_TS: createTsUI(); break;
    case IDT_STREAMS: createStreamsUI(); break;
    case IDT_DETAILS: createDetailsUI(); break;
    default: break;
    }
    setCurTabByIndex(id >= IDT_TS && id <= IDT_DETAILS ? index : -1);
    resetToolBox(-1);
    return 0;
}

int CKestaIPTV_Analysis::onStreamDetect()
{
    gettimeofday(&m_stNow, nullptr);
    if (kestaIptvHasStreamData(m_pReport)) {
        closePopupDialog(IDD_DETECTING, 0);
        return 0;
    }
    m_stThen = m_stNow;
    m_iLastDetect = s_pfnNow();
    // A start of 0 means SetTimer has not run yet, so no retry is asked. The comparison is strict:
    // with a start of 100, second 110 still shows the detection box and 111 asks the question.
    if (m_iDetectStart != 0 && m_iLastDetect - m_iDetectStart > DETECT_SECONDS)
        return showMsgBox(IDD_RETRY);
    return showMsgBox(IDD_DETECTING);
}

// Maintains without data come here again and again, so an open box of this kind is reused rather
// than a second one opened. Text beyond the 64-byte buffer is cut off.
int CKestaIPTV_Analysis::showMsgBox(int kind)
{
    char text[64];
    if (kind == IDD_DETECTING)
        std::snprintf(text, sizeof text, "%s\n%s", g_pIPTVStreamDetectingStr, g_pIPTVPleaseWaittingStr);
    else
        std::snprintf(text, sizeof text, "%s\n", g_pIPTVStreamNotDetectStr);
    if (auto* box = dynamic_cast<CInfoDialog*>(getPopupDialog(kind)))
        return box->setInfoText(text);
    // The detection box has no buttons because it is closed from code, when data arrives or the
    // user gives up.
    if (kind == IDD_DETECTING)
        return popInfoDialog(kind, g_strWarning, text, kNoButtons, 0, this, kLargeDialog, 0);
    return popInfoDialog(kind, g_strWarning, text, kYesNo, 0, this, kMediumDialog, 0);
}

int CKestaIPTV_Analysis::onPopupClosed(int id, int result)
{
    if (id != IDD_RETRY)
        return 0;
    if (result == kNo) {
        analysStop();
        closePopupDialog(IDD_DETECTING, 0);
    } else if (result == kYes) {
        // Yes starts a fresh window, so the next maintain without data is back to the detection
        // message for another 10 seconds.
        m_iDetectStart = s_pfnNow();
    }
    return 0;
}

int CKestaIPTV_Analysis::SetTimer()
{
    m_iDetectStart = s_pfnNow();
    return 0;
}

int CKestaIPTV_Analysis::analysStop()
{
    // Under a parent of another type there is no analyser to end, and the call returns 0.
    if (auto* page = dynamic_cast<CKestaIPTVTestPage*>(getParent()))
        return page->killAnalyser();
    return 0;
}

CStoreOBJ_base* CKestaIPTV_Analysis::getSavingOBJ(char* name, size_t size)
{
    if (name)
        std::snprintf(name, size, "%s", g_strIPTVAnalysSaveResult);
    return m_pIptvClient ? m_pIptvClient->getResultOBJ_analys() : nullptr;
}

// The setup is added only when the result is a CKestaStore_Result and the client's profile has a
// buffer; otherwise the result keeps just what the base step wrote, and 0 is still returned.
int CKestaIPTV_Analysis::saveResultBegin(CStoreOBJ_base* result, const char* name)
{
    CKestaIpTools_Base::saveResultBegin(result, name);
    CStoreOBJ_base* prof = m_pIptvClient ? m_pIptvClient->getProfileOBJ_analys() : nullptr;
    if (auto* r = dynamic_cast<CKestaStore_Result*>(result))
        if (prof && prof->getStoreBuffPtr())
            r->setResult_meassetup(prof->getStoreBuffPtr());
    return 0;
}
