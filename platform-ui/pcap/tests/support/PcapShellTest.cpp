/*
 * Drives the capture page inside the shell's test frame. SetUp adds a net client for kPort and
 * insists on the capture client and its setup and result blocks, which later helpers use
 * unchecked. openPage installs a page factory and navigates through the frame, feed hands a
 * hand-built report to the page, and starts reads back what reached the network daemon. openPage
 * and feed end in settle(), so callers see the state after it.
 */
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "gui/framework/CToolBox.h"
#include "store/StoreWire.h"

#include <cstring>
#include <fstream>
#include <sys/stat.h>

namespace pcaptest {

std::vector<uint8_t> report(int32_t state, const std::string& file, int32_t total, int32_t count, int32_t offset)
{
    std::vector<uint8_t> r(268, 0);
    qostore_put32(&r[0], state);
    // At most 127 bytes go into the 128-byte name field, so byte 131 stays zero and ends the
    // string.
    std::memcpy(&r[4], file.data(), file.size() < 127 ? file.size() : 127);
    // Counts 80 bytes per new packet: offset 24 and count 2 give 184. A zero total gives 24
    // whatever the count.
    qostore_put32(&r[132], total ? offset + 80 * count : 24);
    qostore_put32(&r[140], offset);
    qostore_put32(&r[148], count);
    qostore_put32(&r[248], total);
    return r;
}

void PcapShellTest::SetUp()
{
    ShellTest::SetUp();
    ASSERT_NE(nullptr, g_pKestaClient);
    ASSERT_EQ(0, g_pKestaClient->addNetClient(kPort, 0));
    ASSERT_NE(nullptr, capture());
    ASSERT_NE(nullptr, setup());
    ASSERT_NE(nullptr, result());
}

std::string PcapShellTest::captureFile(const std::string& name)
{
    ::mkdir(m_root.file("/tmp").c_str(), 0755);
    ::mkdir(m_root.file("/tmp/pcap").c_str(), 0755);
    const std::string path = m_root.file("/tmp/pcap/" + name);
    std::ofstream(path) << std::string(24, '\0');
    return path;
}

CKestaPacketCapturePage* PcapShellTest::openPage(std::function<CKestaPacketCapturePage*()> make)
{
    if (!make)
        make = [] { return new CKestaPacketCapturePage("packet capture", kPort); };
    // Captured by value, because the frame keeps this callback after make goes out of scope.
    m_frame->pages = [make](int id, void*) -> CMainPage* {
        return id == CKestaPacketCapturePage::PAGE_ID ? make() : nullptr;
    };
    m_frame->gotoPage(CKestaPacketCapturePage::PAGE_ID, nullptr, 0, 1, 0, 0);
    settle();
    return page();
}

int PcapShellTest::feed(CKestaPacketCapturePage* p, const std::vector<uint8_t>& r, int port, int type)
{
    const int got = p->onTestReport(type, port, const_cast<uint8_t*>(r.data()), static_cast<int>(r.size()));
    settle();
    return got;
}

bool PcapShellTest::shows(int id)
{
    CToolBox* box = m_frame->getToolBox();
    CWnd* button = box ? box->getChild(id) : nullptr;
    return button && button->isWindowVisible(0);
}

std::vector<std::vector<uint8_t>> PcapShellTest::starts(uint64_t from)
{
    std::vector<std::vector<uint8_t>> got;
    for (const auto& u : m_daemons->Received(from)) {
        if (u.type != 10123 || u.daemon != "network")
            continue;
        std::vector<uint8_t> bytes = m_daemons->UnitBytes(u.seq);
        got.emplace_back(bytes.begin() + 32, bytes.end());
    }
    return got;
}

}  // namespace pcaptest
