// The capture result tabs on the shell's test frame: the Results tab of the
// capture page opened, a capture of the fixture file running in the client
// with its packet index filled, and the tabs' texts and states read back.
#pragma once

#include "platform-ui/pcap/KestaPacketCaptureResults.h"
#include "platform-ui/pcap/tests/support/PcapFixture.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include <string>
#include <vector>

namespace pcaptest {

class PcapTabsTest : public PcapShellTest {
protected:
    void SetUp() override;
    // The Results container of the opened page.
    CKestaPacketCaptureResults* results();
    // Selects the result tab; its window.
    CWnd* choose(int id);
    // A running capture of the fixture file, count packets in the index
    // (position k that of the file's packet k modulo its 103).
    void startCapture(int count);
    // The index holds count packets now (the capture grew).
    void grow(int count);
    // The client starts a new capture of the file (the index made again).
    void restart(int count);
    static std::string text(CWnd* tab, int id);
    static bool enabled(CWnd* tab, int id);

    std::string m_file;
    std::vector<SFixturePacket> m_packets;
};

}  // namespace pcaptest
