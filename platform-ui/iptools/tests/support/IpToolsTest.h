// The IP tools' tests on the shell's test frame: a tab whose answers a test
// sets and which records what reaches it, a page that makes those tabs and
// a tool box that records the VoIP hooks and can fail a button, and the
// fixture that opens page 31101 on a port.
#pragma once

#include "client/KestaNetClient.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIpTools_Base.h"
#include "platform-ui/iptools/KestaIptlBox.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace iptoolstest {

// The management port, on which the tabs run unless a test names another.
constexpr int kManPort = 1002;

// The word v little-endian at byte at of a daemon's report.
void putWord(std::vector<uint8_t>* b, size_t at, int32_t v);

// Everything the probes saw, in order: "close 107", "start 109", ...
std::vector<std::string>& seen();

class CProbeTab : public CKestaIpTools_Base {
public:
    CProbeTab(int id, int port) : CKestaIpTools_Base("probe", port, 0, nullptr), m_id(id) {}
    int onClose() override;
    int onMaintain(int code) override;
    int switchToResultTab() override;
    int isAbleClose(int force) override;
    const char* getCloseTitle() override { return title; }
    const char* getCloseInfo() override { return info; }
    int isAbleStartTest() override { return running ? 0 : 1; }
    int isAbleStopTest() override { return running; }
    int startTest() override;
    int stopTest() override;
    CStoreOBJ_base* getSavingOBJ(char* name, size_t size) override;
    int saveResultBegin(CStoreOBJ_base* result, const char* name) override;

    int m_id;
    int running = 0;
    int refuseClose = 0;  // isAbleClose(0) answers 0
    const char* title = nullptr;
    const char* info = nullptr;
    CStoreOBJ_base* saving = nullptr;
};

class CProbeBox : public CKestaIptlBox {
public:
    using CKestaIptlBox::CKestaIptlBox;
    int createTools_voip(int top) override;
    int resetContent_voip(int id) override;
    CWnd* allocButton(int id, const char* caption, const char* image) override;
    int failId = 0;  // this button's object cannot be had
};

// The misc page with probe tabs for the ids in probes (the stock ones for
// the others) and the tool box above.
class CProbePage : public CKestaMiscIpToolsPage {
public:
    CProbePage(int port) : CKestaMiscIpToolsPage("ip tools", port) {}
    CToolBox* allocToolBox() override;
    CKestaIpTools_Base* allocSetupUI(int id, int arg) override;
    CKestaIpTools_Base* allocStatusUI(int id, int arg) override;
    CKestaIpTools_Base* allocPingUI() override { return probe(107); }
    CKestaIpTools_Base* allocFtpwebUI() override { return probe(109); }
    CKestaIpTools_Base* allocARPWizUI() override { return probe(111); }
    int isVoipEngineRunning() override { return voipRunning; }
    CProbeTab* probe(int id);

    std::map<int, std::function<void(CProbeTab&)>> probes;
    int voipRunning = 0;
    int boxFailId = 0;
    int noSetup = 0;  // the setup tab cannot be made: a page without a tab
};

class IpToolsTest : public shelltest::ShellTest {
protected:
    void TearDown() override;
    // Adds the port's network client (1002 unless said) in a mode.
    CKestaNetClient* addClient(int port, int mode);
    // Marks the client's status of its mode connected with the address.
    static void connect(CKestaNetClient* net, const char* address);
    // Page 31101 with the port as its request's word.
    CProbePage* open(int port, const std::function<void(CProbePage&)>& setUp = {});
    CKestaIptlBox* box();
    // The visible buttons of the tool box, by id.
    std::vector<int> visibleButtons();
    // The tab row's captions in order.
    std::vector<std::string> tabCaptions(CProbePage* page);
    // The types of the units the network daemon received from seq from on.
    std::vector<int> commands(uint64_t from, bool withQueries = false);
    // The popup dialog of the id open, or null.
    CDialog* popup(int id);
    CProbePage* m_page = nullptr;
};

}  // namespace iptoolstest
