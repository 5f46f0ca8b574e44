// CKestaIpTools_VoIP: tab 113 ("VoIP") of a port's IP tools page. It owns the
// one VoIP engine while it is shown, starts and stops the test modes,
// registers, calls, hangs up and switches MOS from the tool box
// (KestaVoipTools.def), shows the engine's codes as dialogs
// (KestaVoipDialogs.def, their answers KestaVoipPopups.def), hands the store
// the result of the current mode, and holds the sub-tabs "Setup", "Status",
// "Trace" and "DTMF". The engine's parser thread only posts one hand-over
// message; all window work runs on the user-interface thread.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/voip/VoipEngine.h"

#include <atomic>

class CKestaNetTestClient_voip;
struct stIPC_VOIP_PhoneSetup;
struct stIPC_VOIP_Setup;

class CKestaIpTools_VoIP : public CKestaIpTools_Base, public CVoipEngineTab {
public:
    CKestaIpTools_VoIP(const char* caption, int portId);
    ~CKestaIpTools_VoIP() override;

    // ---- operations of the window and the tab control ----
    int onCreateChild() override;
    int onMaintain(int code) override;
    int onPopupClosed(int id, int result) override;
    int onSpecialData1(int code, void* data) override;
    int onCommand(unsigned int, unsigned int, CWnd*) override { return 0; }
    int onClose() override;
    int onTabChangeNotify(int id, int index) override;
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;

    // ---- operations of the IP tools tab ----
    int isAbleClose(int force) override;
    const char* getCloseTitle() override { return "Exit IP VoIP test?"; }
    const char* getCloseInfo() override { return "IP VoIP test is still running. Are you sure you want to exit?"; }
    int isAbleNetDisconnect() override { return 0; }
    int isAbleStartTest() override;
    int isAbleStopTest() override;
    int startTest() override;
    int stopTest() override;
    CStoreOBJ_base* getSavingOBJ(char* docName, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* store, const char* name) override;

    // ---- the VoIP tab's own operations, in slot order ----
    virtual int isAbleVoIPCall();
    virtual int isAbleVoIPHangup();
    virtual int isAbleVoIPTraceClear();
    virtual int isAbleVoIPMosOn();
    virtual int isAbleVoIPMosOff();
    virtual int isAbleVoIPMosView() { return 0; }
    virtual int isAbleVoIPRegister();
    virtual int isAbleVoIPUnregister();
    virtual int CloseVoip();
    virtual int CloseVoip2();
    // Parser thread: posts the hand-over message, at most one pending.
    void ReportData() override;
    virtual int voipCall();
    virtual int voipHangup();
    virtual int voipTraceClear();
    virtual int voipMOSOn();
    virtual int voipMOSOff();
    virtual int voipMOSView();
    virtual int voipRegister();
    virtual int voipUnregister();
    virtual int createSetupUI();
    virtual int deleteSetupUI();
    virtual int createStatusUI();
    virtual int deleteStatusUI();
    virtual int createDtmfUI();
    virtual int deleteDtmfUI();
    virtual int createTraceUI();
    virtual int deleteTraceUI();
    virtual int createIpphoneUI();
    virtual int deleteIpphoneUI();

    // Deletes the setup sub-tab, creates the mode's status sub-tab, selects 102.
    int switchToResultTable();
    // The shown sub-tab (101 to 104), 0 when none.
    int currentSubTab();
    CVoipEngine* getEngine() { return m_pEngine; }
    CKestaNetTestClient_voip* getVoipClient() { return m_pVoipClient; }

    // The hand-over message of ReportData.
    static constexpr int MSG_VOIP_REPORT = 0xEFB3;
    // The UI-settings words of the last sub-tab and of the mode.
    static constexpr int SUBTAB_WORD = 10, MODE_WORD = 16;
    static constexpr int IDC_SETUP = 101, IDC_STATUS = 102, IDC_TRACE = 103, IDC_DTMF = 104;

protected:
    // The dialogs of this tab (title and text kept by the dialog); test
    // frames watch them here.
    virtual int popDialog(int id, const char* title, const char* text, int buttons, int timeout, CWnd* owner);
    virtual int closeDialog(int id);
    // The main frame's tool box, all buttons.
    virtual void refreshTools();
    // What ReportData hands over, run on the user-interface thread.
    void runReport();
    // The given sub-tab's window over the client area; -1 when not made.
    int createSubTab(int id, CTabControl* tab);
    void maintainSetup();
    void headphoneOff();
    void closeWith(bool dialog);

    CVoipEngine* m_pEngine = nullptr;
    CKestaNetTestClient_voip* m_pVoipClient = nullptr;
    stIPC_VOIP_Setup* m_pCheckSetup = nullptr;
    stIPC_VOIP_Setup* m_pClientSetup = nullptr;
    stIPC_VOIP_Setup* m_pHadrelSetup = nullptr;
    stIPC_VOIP_PhoneSetup* m_pIpphoneSetup = nullptr;
    std::atomic<int> m_bReportPending{0};
    // How long closing while registered waits for the daemon.
    int m_iCloseWaitMs = 2000;
};
