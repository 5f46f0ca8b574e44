// The capture detail page on the kit's memory screen: one tab window at a
// time (the old one deleted first), "CAP Off" only while a capture runs and
// the stop it sends, the save queries, and a port without a capture client.
#include "platform-ui/pcap/KestaPCAPDetailPage.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "gui/framework/CTabControl.h"
#include "store/StoreWire.h"

#include <cstring>

using namespace pcaptest;

namespace {

using Detail = CKestaPCAPDetailPage;

class DetailPage : public PcapShellTest {
protected:
    // The page factory captures the port by value because m_frame keeps it after open() returns.
    // The result is null if page 0 is not a detail page, so callers assert on it first.
    Detail* open(int port = kPort)
    {
        m_frame->pages = [port](int id, void*) -> CMainPage* {
            return id == Detail::PAGE_ID ? new Detail("pcap detail", port) : nullptr;
        };
        m_frame->gotoPage(Detail::PAGE_ID, nullptr, 0, 1, 0, 0);
        settle();
        return dynamic_cast<Detail*>(m_frame->getMainPage(0));
    }
    // The page's tab windows, by id.
    std::vector<int> tabs(Detail* p)
    {
        std::vector<int> got;
        for (int id : {Detail::TAB_SUMMARY, Detail::TAB_TRACE, Detail::TAB_FRAMES})
            if (p->getChild(id))
                got.push_back(id);
        return got;
    }
    // Reports state 4 for running and 6 for ended straight to the capture client, not through the
    // page. The tests therefore call resetToolBox(-1) before they look at the buttons.
    void running(bool on)
    {
        const std::vector<uint8_t> r = report(on ? 4 : 6, captureFile());
        capture()->addDataReport(kPort, 20121, r.data(), static_cast<int>(r.size()));
    }
};

TEST_F(DetailPage, OneTabWindowAtATime)
{
    Detail* p = open();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(std::vector<int>{Detail::TAB_SUMMARY}, tabs(p));
    CWnd* summary = p->getChild(Detail::TAB_SUMMARY);
    p->onTabChangeNotify(Detail::TAB_SUMMARY, 0);
    EXPECT_EQ(summary, p->getChild(Detail::TAB_SUMMARY)) << "the shown tab again changes nothing";
    p->onTabChangeNotify(Detail::TAB_TRACE, 1);
    EXPECT_EQ(std::vector<int>{Detail::TAB_TRACE}, tabs(p));
    p->onTabChangeNotify(Detail::TAB_FRAMES, 2);
    EXPECT_EQ(std::vector<int>{Detail::TAB_FRAMES}, tabs(p)) << "the trace window is deleted first";
    // 99 is no tab id: the frames window is deleted and nothing takes its place, so the list is
    // empty.
    p->onTabChangeNotify(99, 3);
    EXPECT_TRUE(tabs(p).empty());
    char nav[256] = "";
    p->getTopNavigationText(nav, sizeof nav);
    EXPECT_STREQ(">Home->Tools->IP Tools->CAP Detail", nav);
    EXPECT_EQ(kPort, p->getPortID());
}

TEST_F(DetailPage, CapOffWhileRunningSendsTheStopAndStaysUntilTheReport)
{
    running(true);
    Detail* p = open();
    ASSERT_NE(nullptr, p);
    p->resetToolBox(-1);
    EXPECT_TRUE(shows(Detail::IDC_CAP_OFF));
    EXPECT_FALSE(shows(Detail::IDC_CAP_ON)) << "never shown";
    // Word 0 of the setup record is the run flag. It is set to 1 here so that the 0 found in the
    // sent command proves the stop cleared it.
    qostore_put32(setup(), 1);
    // Taken before the command, so that the wait and the count below consider just the messages
    // sent from here on.
    const uint64_t from = m_daemons->NextSeq();
    p->onCommand(Detail::IDC_CAP_OFF, 0, nullptr);
    ASSERT_TRUE(m_daemons->WaitFor(10123, 3000, nullptr, from));
    const std::vector<std::vector<uint8_t>> sent = starts(from);
    ASSERT_EQ(1u, sent.size());
    ASSERT_EQ(140u, sent[0].size());
    EXPECT_EQ(0, qostore_get32(&sent[0][0]));
    // The button follows the reported state, not the command, so it stays until running(false)
    // brings state 6.
    EXPECT_TRUE(shows(Detail::IDC_CAP_OFF)) << "until the daemon reports the stop";
    running(false);
    p->resetToolBox(-1);
    EXPECT_FALSE(shows(Detail::IDC_CAP_OFF));
}

TEST_F(DetailPage, SaveQueries)
{
    Detail* p = open();
    ASSERT_NE(nullptr, p);
    // State 4 already has a result here, while the capture page still answers -1 for it; states 0
    // and 3 have none on either page.
    for (const auto& c : std::vector<std::pair<int32_t, int>>{{3, -1}, {4, 0}, {5, 0}, {6, 0}, {0, -1}}) {
        qostore_put32(result(), c.first);
        char name[64] = "";
        int port = 0, type = 0;
        EXPECT_EQ(c.second, p->getResultInfo(name, &port, &type, sizeof name)) << c.first;
        if (c.second == 0) {
            EXPECT_STREQ("Packet Capture Result", name);
            EXPECT_EQ(kPort, port);
            EXPECT_EQ(12503, type);
        }
    }
    // Recognisable values, not null or 0, show that a refused query leaves its outputs alone. The
    // two refusals differ from the accepted query in one argument each: the port, then the type.
    void* data = reinterpret_cast<void*>(1);
    int size = -7, flag = -7;
    EXPECT_EQ(-1, p->getMeasSetup(kPort + 1, 12503, &data, &size, &flag));
    EXPECT_EQ(-1, p->getMeasSetup(kPort, 12502, &data, &size, &flag));
    EXPECT_EQ(reinterpret_cast<void*>(1), data) << "nothing written";
    EXPECT_EQ(-7, size);
    EXPECT_EQ(0, p->getMeasSetup(kPort, 12503, &data, &size, &flag));
    EXPECT_EQ(setup(), data);
    EXPECT_EQ(140, size);
    EXPECT_EQ(0, flag);
    // The flag pointer may be null; the other outputs are still filled.
    EXPECT_EQ(0, p->getMeasResult(kPort, 12503, &data, &size, nullptr));
    EXPECT_EQ(result(), data);
    EXPECT_EQ(268, size);
}

TEST_F(DetailPage, NoCaptureClientShowsNothing)
{
    // The running capture belongs to kPort but the page is opened for port 0, so its state must
    // not bring up the stop button.
    running(true);
    Detail* p = open(0);
    ASSERT_NE(nullptr, p);
    p->resetToolBox(-1);
    EXPECT_FALSE(shows(Detail::IDC_CAP_OFF));
    EXPECT_EQ(-1, p->getResultInfo(nullptr, nullptr, nullptr, 0));
    EXPECT_EQ(0, p->pcapStop()) << "nothing to stop";
}

}  // namespace
