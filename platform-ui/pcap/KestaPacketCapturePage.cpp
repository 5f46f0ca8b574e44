/*
 * Runs the page's two tabs and the start and stop of the capture. A start sends the whole setup
 * record to the daemon; reports arrive in onTestReport, go into the capture client, and
 * updateResults then brings the tool box, the Results tab and the Setup tab in line with the
 * client's running state. A tab change deletes the old tab's window before the new one is made.
 * The tool buttons are shown or hidden by asking the page's own isAble questions.
 */
#include "platform-ui/pcap/KestaPacketCapturePage.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaNetTestClient_netpcap.h"
#include "gui/framework/CMainFrame.h"
#include "platform-ui/pcap/KestaPCapTabs.h"
#include "platform-ui/pcap/KestaPacketCaptureResults.h"
#include "platform-ui/pcap/KestaPacketCaptureSetup.h"
#include "platform-ui/shell/controls/KestaToolColumn.h"
#include "platform-ui/shell/controls/KestaToolRows.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <ctime>

// The list's fourth value names a member function of the page, which becomes the pointer that
// decides whether the button is shown.
const SKestaPCapTool g_stKestaPCapTools[] = {
#define KESTA_PCAP_TOOL(id, caption, skin, question) {id, caption, skin, &CKestaPacketCapturePage::question},
#include "platform-ui/pcap/KestaPCapTools.def"
#undef KESTA_PCAP_TOOL
};
// The header declares the array without a bound, so other code that includes it needs this count.
const int g_iKestaPCapToolCount = static_cast<int>(sizeof g_stKestaPCapTools / sizeof g_stKestaPCapTools[0]);

namespace {

const _QUORCTRL_TABCONTROLITEM kTabs[] = {
    {CKestaPacketCapturePage::TAB_SETUP, "Setup", -1},
    {CKestaPacketCapturePage::TAB_RESULTS, "Results", -1},
};
constexpr int kSetupSize = KESTA_PCAP_SETUP_SIZE;
constexpr int kResultSize = KESTA_PCAP_STATUS_SIZE;
constexpr int kRunFlag = 0, kStartTime = 16;
// The trace tab's kept page choice in the port's UI settings.
constexpr int kTracePageChosen = 84, kTracePage = 88;
constexpr DWORD kButtonStyle = 2;
constexpr DWORD kButtonExStyle = 32;

int32_t state(const unsigned char* result)
{
    return result ? qostore_get32(result) : 0;
}

}  // namespace

CKestaPacketCapturePage::CKestaPacketCapturePage(const char* name, int port) : CKestaPCapPage(name, 2, kTabs, port) {}

CKestaPacketCapturePage::~CKestaPacketCapturePage()
{
    // Looked up again: the client tree may have gone before the page.
    if (CKestaNetTestClient_netpcap* capture = captureClientOf(m_iPort))
        capture->closeCaptureFile();
}

int CKestaPacketCapturePage::isRunning()
{
    return m_pCapture && m_pCapture->isPCapRunning() ? 1 : 0;
}

int CKestaPacketCapturePage::onCreateChild()
{
    CMainPage::onCreateChild();
    createSetupUI();
    setCurTabById(TAB_SETUP);
    return 0;
}

int CKestaPacketCapturePage::onTabChangeNotify(int id, int)
{
    int current = -1;
    getCurTab(&current, nullptr);
    // A tap on the current tab ends here, so its window and what its controls hold are not thrown
    // away.
    if (id == current)
        return 0;
    if (current == TAB_SETUP)
        deleteSetupUI();
    else if (current == TAB_RESULTS)
        deleteResultsUI();
    if (id == TAB_SETUP) {
        createSetupUI();
        setCurTabById(TAB_SETUP);
    } else if (id == TAB_RESULTS) {
        createResultsUI();
        setCurTabById(TAB_RESULTS);
    } else {
        // With an id of neither tab, the old tab's window is already gone, so no tab is marked
        // current.
        setCurTabByIndex(-1);
    }
    if (CMainFrame* frame = AfxGetMainFrame())
        if (CToolContainer* box = frame->getToolBox())
            box->resetContent(-1);
    return 0;
}

int CKestaPacketCapturePage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code == 0 && id == IDC_START)
        startPCapTest();
    else if (code == 0 && id == IDC_STOP)
        stopPCapTest();
    resetToolBox(-1);
    return 0;
}

int CKestaPacketCapturePage::onTestReport(int type, int port, void* data, int size)
{
    if (!data && size > 0)
        return -1;
    // A report shorter than the result record is refused before the client sees it; a longer one
    // is passed on with its full size.
    if (type != 20121 || port != m_iPort || !data || size < kResultSize || !m_pCapture)
        return -1;
    // The client must take the report first, because updateResults asks it whether the capture
    // still runs.
    m_pCapture->addDataReport(port, type, data, size);
    updateResults();
    return 0;
}

int CKestaPacketCapturePage::onPopupClosed(int id, int result)
{
    if (id == CMainFrame::IDD_UILIB_CLOSEPAGE && result == 6)
        continueClosePage(1);
    return 0;
}

int CKestaPacketCapturePage::onClose()
{
    if (isRunning())
        stopPCapTest();
    return 0;
}

int CKestaPacketCapturePage::isAbleClose(int force)
{
    // A forced close is allowed even during a capture; stopping that capture is left to onClose.
    if (force || !isRunning())
        return 1;
    popCloseDialog();
    return 0;
}

const char* CKestaPacketCapturePage::getCloseTitle()
{
    return "Exit Packet Capture test?";
}

const char* CKestaPacketCapturePage::getCloseInfo()
{
    return "Packet Capture test is still running. Are you sure you want to exit?";
}

int CKestaPacketCapturePage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, ">%s->%s->%s", g_strHomePage, g_strKestaAdvancedTools, "Packet Capture");
    return 1;
}

CToolBox* CKestaPacketCapturePage::allocToolBox()
{
    return new CKestaPacketCaptureBox("PacketCapture toolbox", this);
}

int CKestaPacketCapturePage::isAbleStartTest()
{
    return m_pCapture && !m_pCapture->isPCapRunning() ? 1 : 0;
}

int CKestaPacketCapturePage::isAbleStopTest()
{
    return isRunning();
}

int CKestaPacketCapturePage::initPCapTest()
{
    // Without a net client or UI settings there is no page choice to clear, and the start still
    // goes on, since the result is 0 either way.
    if (unsigned char* ui = m_pNetClient ? reinterpret_cast<unsigned char*>(m_pNetClient->getUISettings()) : nullptr) {
        qostore_put32(ui + kTracePageChosen, 0);
        qostore_put32(ui + kTracePage, 0);
    }
    return 0;
}

int CKestaPacketCapturePage::startPCapTest()
{
    // initPCapTest stands last in the condition, so a start refused for want of a client or setup
    // record leaves the trace tab's page choice alone.
    if (!m_pCapture || !m_pSetup || initPCapTest() != 0)
        return -1;
    // Run flag and start time must be in the record before the send, because the command is given
    // the record itself. The time is in seconds since 1970.
    qostore_put32(m_pSetup + kRunFlag, 1);
    qostore_put32(m_pSetup + kStartTime, static_cast<int32_t>(std::time(nullptr)));
    sendTestCommand(10123, m_iPort, m_pSetup, kSetupSize, this);
    m_pCapture->pcapTest_start(this);
    return 0;
}

int CKestaPacketCapturePage::stopPCapTest()
{
    if (m_pCapture)
        m_pCapture->pcapTest_stop(this);
    updateResults();
    return 0;
}

int CKestaPacketCapturePage::updateResults()
{
    const int running = isRunning();
    resetToolBox(-1);
    // One tab's window exists at a time, so the other lookup gives null and is skipped. A Setup
    // tab opened later during the capture gets its read-only state in createSetupUI instead.
    if (CWnd* results = getChild(TAB_RESULTS))
        postWndMessage(results, MSG_MAINTAIN, 0, 1);
    if (CWnd* setup = getChild(TAB_SETUP))
        setup->setReadOnly(running, 1);
    return 0;
}

int CKestaPacketCapturePage::createSetupUI()
{
    deleteSetupUI();
    CTabControl* tab = allocSetupTab();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    if (!tab ||
        !tab->createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, TAB_SETUP, this, WS_VISIBLE, 0)) {
        // Without a window the tab still belongs to this method and is freed here; deleting null
        // does nothing, so one branch serves both failures.
        delete tab;
        quorlog(0, "setup tab not made!(ret=%d)", 11);
        return -1;
    }
    // A tab made while a capture runs has missed the earlier updateResults calls, so it is locked
    // at once.
    if (isRunning())
        tab->setReadOnly(1, 1);
    return 0;
}

int CKestaPacketCapturePage::deleteSetupUI()
{
    deleteChildWindow(TAB_SETUP);
    return 0;
}

int CKestaPacketCapturePage::createResultsUI()
{
    // The capture file is opened again before the result tabs exist, because the trace tab's
    // maintain fails without one.
    if (m_pCapture)
        m_pCapture->reopenCaptureFile();
    deleteResultsUI();
    if (placeChild(new CKestaPacketCaptureResults("Results", m_iPort), TAB_RESULTS) != 0) {
        quorlog(0, "results tab not made!(ret=%d)", 11);
        return -1;
    }
    return 0;
}

int CKestaPacketCapturePage::deleteResultsUI()
{
    deleteChildWindow(TAB_RESULTS);
    return 0;
}

CTabControl* CKestaPacketCapturePage::allocSetupTab()
{
    return new CKestaPacketCaptureSetup("Setup", m_iPort);
}

int CKestaPacketCapturePage::getResultInfo(char* name, int* port, int* type, size_t size)
{
    // A missing record reads as state 0, and the null test below refuses it as well.
    const int32_t s = state(m_pResult);
    return resultInfo(m_pResult && (s == 5 || s == 6), "Packet Capture Result", name, port, type, size);
}

// ---- tool box ----

int CKestaPacketCaptureBox::createTools()
{
    const SKestaToolColumn column(this);
    for (int i = 0; i < g_iKestaPCapToolCount; ++i) {
        const SKestaPCapTool& tool = g_stKestaPCapTools[i];
        // The buttons share one place: rowTop(1) is the same for each. This works because
        // isAbleStartTest and isAbleStopTest are not both 1 at once: while a capture runs Stop
        // shows, otherwise Start, and without a capture client neither.
        if (column.addButton(this, tool.id, tool.caption, tool.skin, column.rowTop(1), kButtonStyle, kButtonExStyle) !=
            0)
            return -1;
    }
    return 0;
}

int CKestaPacketCaptureBox::resetContent(int id)
{
    // The box keeps a plain pointer to its page; when that window is no longer valid null is
    // passed, so the questions in the table are not put to a page that is gone.
    kestaShowToolRows(this, id, g_stKestaPCapTools, static_cast<size_t>(g_iKestaPCapToolCount),
                      CWnd::isValidCWnd(m_pPage) ? m_pPage : nullptr);
    return 0;
}
