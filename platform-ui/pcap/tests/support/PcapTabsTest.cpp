/*
 * Sets up a running capture of the fixture file and reads the result tabs back. SetUp writes the
 * file and opens the page; startCapture then reports the file to the capture client, and grow
 * fills the client's packet index directly, without the page being told. Tests therefore refresh a
 * tab themselves after the index changes. m_packets must be filled before grow, which takes
 * positions from it modulo its size.
 */
#include "platform-ui/pcap/tests/support/PcapTabsTest.h"

#include "gui/framework/CTabControl.h"
#include "kit/window_state.h"
#include "store/StoreWire.h"
#include "store/features/KestaPcapRecords.h"

namespace pcaptest {

void PcapTabsTest::SetUp()
{
    PcapShellTest::SetUp();
    m_file = captureFile("fixture.pcap");
    m_packets = writeFixture(m_file);
    g_fixtureRecordCalls = g_fixturePayloadCalls = 0;
    ASSERT_NE(nullptr, openPage());
}

// Opens the Results tab on first use only; later calls return the existing child, or null if it
// has another type.
CKestaPacketCaptureResults* PcapTabsTest::results()
{
    if (!page()->getChild(CKestaPacketCapturePage::TAB_RESULTS)) {
        page()->onTabChangeNotify(CKestaPacketCapturePage::TAB_RESULTS, 1);
        settle();
    }
    return dynamic_cast<CKestaPacketCaptureResults*>(page()->getChild(CKestaPacketCapturePage::TAB_RESULTS));
}

CWnd* PcapTabsTest::choose(int id)
{
    CKestaPacketCaptureResults* r = results();
    if (!r)
        return nullptr;
    r->onTabChangeNotify(id, id - CKestaPacketCaptureResults::TAB_SUMMARY);
    settle();
    return r->getChild(id);
}

void PcapTabsTest::startCapture(int count)
{
    EXPECT_EQ(0, capture()->addDataReport(kPort, 20121, report(4, m_file).data(), 268));
    grow(count);
}

void PcapTabsTest::grow(int count)
{
    auto* result = dynamic_cast<CKestaResult_PCap*>(capture()->getResultOBJ());
    ASSERT_NE(nullptr, result);
    ASSERT_NE(nullptr, result->getPCapNodes_head());
    // The argument is the index of the last node needed: with N entries per node, N packets give 0
    // and N + 1 give 1.
    stPCapNodes_head* head = result->pcapNodes_add(count > 0 ? (count - 1) / KESTA_PCAP_NODE_ENTRIES : 0);
    ASSERT_NE(nullptr, head);
    for (stPCapNodes_node* node = head->newest; node; node = node->next)
        for (int j = 0; j < KESTA_PCAP_NODE_ENTRIES; ++j) {
            const int k = node->num * KESTA_PCAP_NODE_ENTRIES + j;
            // Slots past count are zeroed, so a smaller count also clears old entries. Packet 104
            // (k = 103) wraps to the position of fixture packet 0.
            node->entries[j] = k < count ? stKesta_PCapEntry{k + 1, m_packets[k % m_packets.size()].position}
                                         : stKesta_PCapEntry{0, 0};
        }
    head->total = count;
    // The local variable hides the result() method, hence this->.
    qostore_put32(this->result() + 248, count);
}

void PcapTabsTest::restart(int count)
{
    capture()->pcapTest_start(nullptr);
    startCapture(count);
}

std::string PcapTabsTest::text(CWnd* tab, int id)
{
    auto* t = dynamic_cast<CTabControl*>(tab);
    char buf[256] = "";
    if (!t || t->getChildCaption(id, buf, sizeof buf) != 0)
        return "<none>";
    return buf;
}

bool PcapTabsTest::enabled(CWnd* tab, int id)
{
    CWnd* child = tab ? tab->getChild(id) : nullptr;
    return child && IsWindowEnabled(child->getHwnd());
}

}  // namespace pcaptest
