// The capture result tabs on a frame buffer of their own, filled from the
// fixture capture through the readers' seam: the summary's first page, the
// trace page of four IPv4 packets with a tap on a row's Info cell, and the
// frame details with the Ethernet block opened by a tap on its toggle,
// each checked by regions of the screenshot. With OSTRUM_SHOTS_DIR set the
// three screens are written there too.
#include "platform-ui/pcap/KestaPCapResults_Frames.h"
#include "platform-ui/pcap/KestaPCapResults_Summary.h"
#include "platform-ui/pcap/KestaPCapResults_Trace.h"
#include "platform-ui/pcap/tests/support/PcapTabsTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"
#include "store/StoreWire.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

using namespace pcaptest;

namespace {

class CaptureTabsScreen : public PcapTabsTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        PcapTabsTest::SetUp();
    }
    bool tap(CWnd* w)
    {
        const RECT rc = clientOnScreen(w);
        const int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        return m_screen->input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
    }
    // Pixels of the window's rectangle unlike the colour just below the tab.
    int ink(const guitest::CShot& shot, CWnd* w)
    {
        RECT rc = clientOnScreen(w);
        rc.left += 2;
        rc.top += 2;
        rc.right -= 2;
        rc.bottom -= 2;
        return shot.countOther(rc, shot.at(rc.left, rc.top));
    }
    guitest::CShot shot(const char* name)
    {
        guitest::CShot s;
        EXPECT_TRUE(m_screen->dump(&s));
        if (const char* dir = std::getenv("OSTRUM_SHOTS_DIR")) {
            const std::string path = std::string(dir) + "/" + name;
            std::remove(path.c_str());
            m_screen->control("dump " + path);
            guitest::pumpUntil([&] { return ::access(path.c_str(), R_OK) == 0; });
        }
        return s;
    }
    CFetchScope m_fetch{{&fixtureRecord, &fixturePayload}};
};

TEST_F(CaptureTabsScreen, SummaryTraceAndFrameDetailsFromTheFixture)
{
    startCapture(8);
    unsigned char* r = result();
    qostore_put32(r, 6);
    qostore_put32(r + 160, kFixtureStart);
    qostore_put32(r + 164, kFixtureStart + 7);
    qostore_put32(r + 168, 7);
    std::memcpy(r + 172, "Ethernet", 9);
    qostore_put32(r + 236, 608);
    qostore_put32(r + 244, 480);
    // Stopped, as the stop's report would leave it; the file stays open.
    capture()->pcapTest_stop(nullptr);
    page()->updateResults();
    settle();

    auto* summary = dynamic_cast<CKestaPCapResults_Summary*>(choose(201));
    ASSERT_NE(nullptr, summary);
    summary->onMaintain(0);
    settle();
    guitest::CShot s1 = shot("capture-summary.png");
    EXPECT_EQ("Packet Capture: Stopped", text(summary, 42));
    for (int id : {42, 43, 44, 45, 46, 47}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(s1, summary->getChild(id)), 20) << "value drawn";
    }

    auto* trace = dynamic_cast<CKestaPCapResults_Trace*>(choose(202));
    ASSERT_NE(nullptr, trace);
    settle();
    trace->onMaintain(1);  // as a report's refresh: the newest page
    settle();
    // Packets 5 to 8: IPv4 over two VLANs, MPLS and both; kinds 4 to 7.
    EXPECT_EQ("5", text(trace, 1001));
    EXPECT_EQ("192.168.0.101", text(trace, 3001));
    guitest::CShot s2 = shot("capture-trace.png");
    for (int row = 0; row < 4; ++row)
        for (int first : {1001, 2001, 3001, 4001}) {
            SCOPED_TRACE(first + row);
            EXPECT_GT(ink(s2, trace->getChild(first + row)), 10);
        }
    ASSERT_TRUE(tap(trace->getChild(6003)));
    settle();
    EXPECT_EQ(7, qostore_get32(setup() + 12)) << "the third row's packet";
    EXPECT_EQ(m_packets[6].position, qostore_get32(setup() + 8));

    auto* frames = dynamic_cast<CKestaPCapResults_Frames*>(choose(203));
    ASSERT_NE(nullptr, frames);
    settle();
    EXPECT_EQ(nullptr, frames->getChild(109));
    ASSERT_TRUE(tap(frames->getChild(98)));
    settle();
    frames = dynamic_cast<CKestaPCapResults_Frames*>(results()->getChild(203));
    ASSERT_NE(nullptr, frames);
    EXPECT_EQ("-", text(frames, 98));
    ASSERT_NE(nullptr, frames->getChild(109)) << "packet 7's two MPLS labels";
    ASSERT_NE(nullptr, frames->getChild(113));
    EXPECT_EQ(nullptr, frames->getChild(103));
    EXPECT_EQ("17", text(frames, 113));
    guitest::CShot s3 = shot("capture-frame-details.png");
    for (int id : {93, 99, 100, 101, 102, 109, 112, 113, 116, 1001, 1002}) {
        SCOPED_TRACE(id);
        EXPECT_GT(ink(s3, frames->getChild(id)), 10);
    }
}

}  // namespace
