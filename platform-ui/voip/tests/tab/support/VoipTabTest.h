// The VoIP tab on the shell's test frame: the misc IP tools page of port
// 1002 (connected on IPv4) with its real tool box, a VoIP tab that records
// its dialogs and tool-box refreshes, ring keys of the test's own, and the
// route tool and init script as recorders below the test's root.
#pragma once

#include "platform-ui/iptools/tests/support/IpToolsTest.h"
#include "platform-ui/voip/KestaIpTools_VoIP.h"
#include "platform-ui/voip/VoipRecords.h"

#include <string>
#include <thread>
#include <vector>

namespace voiptabtest {

struct SDialog {
    int id;
    std::string title, text;
    int buttons, timeout;
    bool owned;  // this tab is the owner
};

class CProbeVoip : public CKestaIpTools_VoIP {
public:
    using CKestaIpTools_VoIP::CKestaIpTools_VoIP;
    using CKestaIpTools_VoIP::m_iCloseWaitMs;

    std::vector<SDialog> dialogs;
    std::vector<int> closed;
    int refreshes = 0;
    int reportRuns = 0;
    std::thread::id reportThread;

protected:
    int popDialog(int id, const char* title, const char* text, int buttons, int timeout, CWnd* owner) override;
    int closeDialog(int id) override;
    void refreshTools() override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
};

class CVoipPage : public CKestaMiscIpToolsPage {
public:
    explicit CVoipPage(int port) : CKestaMiscIpToolsPage("ip tools", port) {}
    CKestaIpTools_Base* allocSubTab_voip(int id) override;
};

class VoipTabTest : public iptoolstest::IpToolsTest {
protected:
    void SetUp() override;
    void TearDown() override;
    void prepare() override;

    // The page on port 1002 with the UI words of the mode and the last
    // sub-tab set first; the VoIP tab opened.
    CProbeVoip* openVoip(int mode, int lastSubTab = 101);
    CProbeVoip* tab();
    CVoipEngine* engine() { return tab() ? tab()->getEngine() : nullptr; }
    stIPC_VOIP_PhoneSetup* phone();
    // The VoIP tools that are shown, by id.
    std::vector<int> shownTools();
    // A unit through the engine's parser, then the queue run.
    void parse(const stVoipRetUnit& unit);
    // The command packages written since the last call, by cmd.
    std::vector<int> newCommands();

    CVoipPage* m_voipPage = nullptr;
    CKestaNetClient* m_net = nullptr;
    int32_t m_keys[3] = {};
    int m_cmdSeen = 0;
    std::string m_engineName;
    const char* m_keptEngineName = nullptr;
};

}  // namespace voiptabtest
