// The data card page on the shell's test frame: a real data-card client in
// the root client (or none, when a test asks), port 1005's network client in
// dial-up mode as the platform frame has it (or none, as in ostrum, when a
// test asks), the page made by the ext1 feature's page step, port 1005's
// dial-up connection set by its status report, and the card's AT port on
// dcard-modem for its signal text.
#pragma once

#include "client/KestaClientOBJ_DataGPS.h"
#include "client/tests/support/FakeSysfs.h"
#include "platform-ui/datacard/KestaDataGPSPage.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include <memory>
#include <string>
#include <vector>

namespace dcardtest {

class DcardShellTest : public shelltest::ShellTest {
protected:
    void prepare() override;
    void TearDown() override;

    // The root client's data-card client, or null.
    CKestaClientOBJ_DataGPS* gps();
    // The device status words (kind, data card, GPS).
    void device(int32_t kind, int32_t card, int32_t gpsReceiver = 0);
    // Port 1005 in dial-up mode, connected or not by its status report.
    void connect(bool connected);
    // A type 3 card detected over a fake device tree, its AT port on
    // dcard-modem answering "+CSQ: rssi,99", and one signal read done.
    void signal(int rssi);
    // Opens page 33106; the page, or null.
    CKestaDataGPSPage* open();
    // A maintain message to the window, sent and the queue run.
    void maintain(CWnd* w);
    static std::string caption(CWnd* parent, int id);
    bool dialUpShown();

    bool m_withClient = true;
    bool m_withDialUpPort = true;
    // Every page request: id and the first word of its parameter (-1: none).
    std::vector<std::pair<int, int32_t>> m_requests;

private:
    std::unique_ptr<clienttest::CModemProcess> m_modem;
};

}  // namespace dcardtest
