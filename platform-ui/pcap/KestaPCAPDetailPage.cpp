/*
 * Shows the capture of one port in tabs and lets the user stop it while it runs. The page starts
 * on the Summary tab; each tab's create method first deletes the window under its id and then
 * places a new one, so none is doubled. The tool box builds its buttons from a table whose rows
 * name the page method to ask about each button. A press comes back through onCommand to pcapStop,
 * which clears the run flag, sends the setup record and resets the tool box. The setup, result and
 * capture client pointers may be null, and the methods here check them before use.
 */
#include "platform-ui/pcap/KestaPCAPDetailPage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPCapResults_Frames.h"
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "platform-ui/pcap/KestaPCapTabs.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "platform-ui/shell/controls/KestaToolRows.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// One button of the tool box; shown is the page method that answers whether it applies at the
// moment.
struct SDetailTool {
    int id;
    const char* caption;
    const char* skin;
    int (CKestaPCAPDetailPage::*shown)();
};

// The rows come from the .def file, so a button is added there. Its question must name a method of
// the page that takes nothing and returns int.
const SDetailTool kTools[] = {
#define KESTA_PCAP_DETAIL_TOOL(id, caption, skin, question) {id, caption, skin, &CKestaPCAPDetailPage::question},
#include "platform-ui/pcap/KestaPCapDetailTools.def"
#undef KESTA_PCAP_DETAIL_TOOL
};

// The constructor passes the number of entries as a literal 3, so the two must change together.
const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CKestaPCAPDetailPage::TAB_SUMMARY, "Summary", -1},
    {CKestaPCAPDetailPage::TAB_TRACE, "Trace", -1},
    {CKestaPCAPDetailPage::TAB_FRAMES, "Frame Details", -1},
};

constexpr int kSetupSize = KESTA_PCAP_SETUP_SIZE;
constexpr DWORD kButtonStyle = 2;
constexpr DWORD kButtonExStyle = 32;

}  // namespace

CKestaPCAPDetailPage::CKestaPCAPDetailPage(const char* caption, int port) : CKestaPCapPage(caption, 3, kTabs, port)
{
    // The tabs read the client's file; it opens the one the result names.
    if (m_pCapture)
        m_pCapture->reopenCaptureFile();
}

int CKestaPCAPDetailPage::onCreateChild()
{
    CMainPage::onCreateChild();
    createSummaryUI();
    setCurTabById(TAB_SUMMARY);
    return 0;
}

int CKestaPCAPDetailPage::onTabChangeNotify(int id, int index)
{
    return kestaPCapChangeTab(*this, id, index);
}

// Only code 0 from the stop button acts; anything else is ignored and also answers 0.
int CKestaPCAPDetailPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == IDC_CAP_OFF && code == 0)
        pcapStop();
    return 0;
}

// The flag is the first word of the setup record and is cleared in place, so the record still says
// stopped after the command has gone. Without a setup record nothing is sent, but the tool box is
// reset all the same.
int CKestaPCAPDetailPage::pcapStop()
{
    if (m_pSetup) {
        qostore_put32(m_pSetup, 0);
        sendTestCommand(10123, m_iPort, m_pSetup, kSetupSize, this);
    }
    resetToolBox(-1);
    return 0;
}

int CKestaPCAPDetailPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s->%s", g_strHomePage, g_strMenuEntry_Tools, g_strIPTools,
                      g_strKestaPCapDetail);
    return 1;
}

CToolBox* CKestaPCAPDetailPage::allocToolBox()
{
    return new CKestaNetPCapBox_detail("PCAP detail toolbox", this);
}

int CKestaPCAPDetailPage::isAblePCapOff()
{
    return m_pCapture && m_pCapture->isPCapRunning() ? 1 : 0;
}

// Posts to the tabs that have a window at the moment and skips the others. The Frame Details tab
// is not told.
int CKestaPCAPDetailPage::updateResults()
{
    for (int id : {TAB_SUMMARY, TAB_TRACE})
        if (CWnd* tab = getChild(id))
            postWndMessage(tab, MSG_MAINTAIN, 0, 1);
    return 0;
}

int CKestaPCAPDetailPage::createSummaryUI()
{
    deleteSummaryUI();
    return kestaPCapPlaceTab(this, TAB_SUMMARY, new CKestaPCapResults_Summary(g_pSummaryStr, m_iPort));
}

// Must do no harm when the tab has no window, since createSummaryUI calls it before the first one
// exists.
int CKestaPCAPDetailPage::deleteSummaryUI()
{
    deleteChildWindow(TAB_SUMMARY);
    return 0;
}

int CKestaPCAPDetailPage::createTraceUI()
{
    deleteTraceUI();
    return kestaPCapPlaceTab(this, TAB_TRACE, new CKestaPCapResults_Trace(g_pTraceStr, m_iPort));
}

int CKestaPCAPDetailPage::deleteTraceUI()
{
    deleteChildWindow(TAB_TRACE);
    return 0;
}

int CKestaPCAPDetailPage::createFramesUI()
{
    deleteFramesUI();
    return kestaPCapPlaceTab(this, TAB_FRAMES, new CKestaPCapResults_Frames(g_strKestaPCapFrames, m_iPort));
}

int CKestaPCAPDetailPage::deleteFramesUI()
{
    deleteChildWindow(TAB_FRAMES);
    return 0;
}

// A missing result counts as state 0 and so as no result. State 3 is still too early, while 4, 5
// and 6 qualify.
int CKestaPCAPDetailPage::getResultInfo(char* name, int* port, int* type, size_t size)
{
    const int32_t state = m_pResult ? qostore_get32(m_pResult) : 0;
    return resultInfo(m_pResult && state >= 4 && state <= 6, g_strDocType_PCapResult, name, port, type, size);
}

int CKestaNetPCapBox_detail::createTools()
{
    CToolBox::createTools();
    const SKestaToolColumn column(this);
    // The second slot from the bottom.
    const int top = column.area.bottom - 2 * column.pitch + (column.pitch - column.h) / 2;
    // All tools get the same top and share one slot. With a bottom of 600, a pitch of 80 and a
    // height of 60 it is 600 - 160 + 10 = 450, the button centred in its slot. The first failure
    // ends the loop, and buttons made before it stay.
    for (const SDetailTool& tool : kTools)
        if (column.addButton(this, tool.id, tool.caption, tool.skin, top, kButtonStyle, kButtonExStyle) != 0)
            return -1;
    return 0;
}

int CKestaNetPCapBox_detail::resetContent(int id)
{
    CToolBox::resetContent(id);
    // The page is checked first because its methods are called through the table; a page that is
    // no longer a valid window goes in as null.
    kestaShowToolRows(this, id, kTools, CWnd::isValidCWnd(m_pPage) ? m_pPage : nullptr);
    return 0;
}
