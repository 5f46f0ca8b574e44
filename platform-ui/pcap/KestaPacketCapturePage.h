// CKestaPacketCapturePage: the packet capture page (37051) of the
// management port. It edits the port's capture setup record in place
// (Setup tab), starts and stops the network daemon's capture with command
// 10123 and follows its reports 20121 through the capture client, which
// keeps the result record and the open capture file (Results tab). The
// running state is the client's, so a page opened again during a capture
// shows Stop at once. User-interface thread only.
#pragma once

#include "gui/framework/CToolBox.h"
#include "platform-ui/pcap/KestaPCapPage.h"

#include <cstdint>

class CTabControl;

class CKestaPacketCapturePage : public CKestaPCapPage {
public:
    static constexpr int PAGE_ID = 37051;
    static constexpr int TAB_SETUP = 101;
    static constexpr int TAB_RESULTS = 102;
    static constexpr int IDC_START = 30471;
    static constexpr int IDC_STOP = 30472;

    CKestaPacketCapturePage(const char* name, int port);
    // Closes the capture file the client holds.
    ~CKestaPacketCapturePage() override;

    int onCreateChild() override;
    int onTabChangeNotify(int id, int index) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    // 0 for a report 20121 of the page's port of at least 268 bytes, -1
    // for any other.
    int onTestReport(int type, int port, void* data, int size) override;
    int onPopupClosed(int id, int result) override;
    int onClose() override;
    // While a capture runs and not forced: the close question, 0.
    int isAbleClose(int force) override;
    const char* getCloseTitle() override;
    const char* getCloseInfo() override;
    int getTopNavigationText(char* buf, size_t size) override;
    int isRelateMenuEntry() override { return 1; }
    int getMenuEntryID() override { return 31104; }
    int isWithToolBox() override { return 1; }
    CToolBox* allocToolBox() override;

    // ---- the page's own operations, in slot order ----
    virtual int isAbleStartTest();
    virtual int isAbleStopTest();
    // Clears the trace tab's kept page choice (words 84 and 88 of the
    // port's UI settings); 0.
    virtual int initPCapTest();
    // Sends the start (run flag 1, the start time) with the page as reply
    // window, then lets the client reset; 0, or -1 without a capture client.
    virtual int startPCapTest();
    virtual int stopPCapTest();
    // Tool box, the Results tab's maintain with 1, the Setup tab read-only
    // while a capture runs; 0.
    virtual int updateResults();
    // 0, or -1 (step 11) when the tab cannot be made.
    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createResultsUI();
    virtual int deleteResultsUI();
    virtual CTabControl* allocSetupTab();
    // The saved result's description, once the capture has ended (state 5
    // or 6); -1 otherwise.
    virtual int getResultInfo(char* name, int* port, int* type, size_t size);

    CKestaNetTestClient_netpcap* getCaptureClient() const { return m_pCapture; }

private:
    int isRunning();
};

// The tool box: Start or Stop in the first place, by the page's questions.
class CKestaPacketCaptureBox : public CToolBox {
public:
    CKestaPacketCaptureBox(const char* name, CKestaPacketCapturePage* page) : CToolBox(name, page), m_pPage(page) {}
    // -1 when a button cannot be made.
    int createTools() override;
    // -1: both buttons, else the one of the id.
    int resetContent(int id) override;

private:
    CKestaPacketCapturePage* m_pPage;
};

// One tool-box button and the question that shows it.
struct SKestaPCapTool {
    int id;
    const char* caption;
    const char* skin;
    int (CKestaPacketCapturePage::*shown)();
};
// The rows of KestaPCapTools.def, in button order.
extern const SKestaPCapTool g_stKestaPCapTools[];
extern const int g_iKestaPCapToolCount;
