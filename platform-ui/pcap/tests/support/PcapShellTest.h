// The packet capture page on the shell's test frame: the management port's
// net client with its capture client, the page opened through the frame,
// the capture reports built field by field, and capture files in the
// root's capture folder.
#pragma once

#include "client/KestaNetTestClient_netpcap.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"
#include "platform-ui/shell/tests/support/ShellTest.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pcaptest {

constexpr int kPort = 1002;

// A 20121 report: state at 0, the file at 4, the file size at 132, the
// first new packet's offset at 140, the new packets at 148, the total at 248.
std::vector<uint8_t> report(int32_t state, const std::string& file = "", int32_t total = 0, int32_t count = 0,
                            int32_t offset = 24);

class PcapShellTest : public shelltest::ShellTest {
protected:
    void SetUp() override;

    CKestaNetTestClient_netpcap* capture() { return CKestaPacketCapturePage::captureClientOf(kPort); }
    unsigned char* setup() { return static_cast<unsigned char*>(capture()->getMeasSetupPtr()); }
    unsigned char* result() { return static_cast<unsigned char*>(capture()->getMeasResultPtr()); }
    // A file in the capture folder ("<root>/tmp/pcap/NAME").
    std::string captureFile(const std::string& name = "cap.pcap");
    // Opens page 37051 made by make (the page of the port by default); the
    // page, or null.
    CKestaPacketCapturePage* openPage(std::function<CKestaPacketCapturePage*()> make = nullptr);
    CKestaPacketCapturePage* page() { return dynamic_cast<CKestaPacketCapturePage*>(m_frame->getMainPage(0)); }
    int feed(CKestaPacketCapturePage* page, const std::vector<uint8_t>& r, int port = kPort, int type = 20121);
    // Whether the tool box shows the button.
    bool shows(int id);
    // The payloads of the 10123 units the network daemon got from seq from on.
    std::vector<std::vector<uint8_t>> starts(uint64_t from = 1);
};

}  // namespace pcaptest
