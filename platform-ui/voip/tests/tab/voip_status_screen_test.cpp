// The VoIP status area on a frame buffer of its own: during a Client test
// the start and elapsed times are drawn in their cells; the MOS/R page draws
// the values it has and leaves the DN column blank without downstream
// values; the Packets page draws its first seven rows and the page box.
#include "platform-ui/voip/KestaIpTools_StatusVoIP.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipStores.h"
#include "platform-ui/voip/tests/support/VoipTestSupport.h"
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

#include <cstring>

using namespace voiptabtest;

namespace {

time_t g_screenNow = 1798535107;  // 09:05:07 UTC
time_t screenClock()
{
    return g_screenNow;
}

class VoipStatusScreen : public VoipTabTest {
protected:
    void SetUp() override
    {
        m_onScreen = true;
        m_withBar = 2;
        setVoipClock(screenClock);
        VoipTabTest::SetUp();
    }
    void TearDown() override
    {
        VoipTabTest::TearDown();
        setVoipClock(nullptr);
    }
    CKestaIpTools_StatusVoIP* area()
    {
        return dynamic_cast<CKestaIpTools_StatusVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_STATUS));
    }
    void choose(int id, int index)
    {
        area()->onTabChangeNotify(id, index);
        settle();
    }
    // Pixels inside a cell (its border left out) other than its middle-left colour.
    int inked(const guitest::CShot& shot, CWnd* cell)
    {
        RECT rc = clientOnScreen(cell);
        rc.left += 2, rc.top += 2, rc.right -= 2, rc.bottom -= 2;
        return shot.countOther(rc, shot.at(rc.left, rc.top));
    }
};

TEST_F(VoipStatusScreen, AClientTestsTimesMosAndPackets)
{
    ASSERT_NE(nullptr, openVoip(eVoipClient, CKestaIpTools_VoIP::IDC_STATUS));
    CVoipResultManager* m = engine()->getResult();
    m->createMeasureResult();
    m->startVoipTest();
    tab()->createStatusUI();
    settle();
    g_screenNow += 65;
    stVoipRetUnit u = voiptest::statusUnit(5);
    const auto put = [&](int offset, int width, uint32_t v) {
        for (int i = 0; i < width; ++i)
            u.wire[8 + offset + i] = static_cast<uint8_t>(v >> (8 * i));
    };
    put(4, 1, 80);
    put(8, 2, 896);
    put(10, 2, 1024);
    m->AddOneResultDataUnit(u.wire, stVoipRetUnit::kSize);
    area()->ReportData();
    settle();

    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    CWnd* status = area()->subTab(105);
    ASSERT_NE(nullptr, status);

    EXPECT_GT(inked(shot, status->getChild(30)), 40) << "ST drawn";
    EXPECT_GT(inked(shot, status->getChild(31)), 40) << "ET drawn";
    EXPECT_GT(inked(shot, status->getChild(32)), 20) << "the current event drawn";

    choose(106, 1);
    ASSERT_TRUE(m_screen->dump(&shot));
    CWnd* mos = area()->subTab(106);
    ASSERT_NE(nullptr, mos);
    for (int id : {30, 32, 34})
        EXPECT_GT(inked(shot, mos->getChild(id)), 20) << id;
    for (int id = 31; id <= 41; id += 2)
        EXPECT_EQ(0, inked(shot, mos->getChild(id))) << "DN blank: " << id;

    stIPC_VOIP_Result* record = voipStoresOf(tab()->getVoipClient()).clientResult;
    ASSERT_NE(nullptr, record);
    for (int k = 0; k < 7; ++k)
        std::memcpy(record->wire + 616 + 32 * k, "12.5", 4);
    choose(107, 2);
    ASSERT_TRUE(m_screen->dump(&shot));
    CWnd* packets = area()->subTab(107);
    ASSERT_NE(nullptr, packets);
    EXPECT_GT(inked(shot, packets->getChild(100)), 20) << "Data Throughput UP drawn";
    EXPECT_GT(inked(shot, packets->getChild(47)), 100) << "the page box drawn";
    EXPECT_EQ(nullptr, packets->getChild(107)) << "the second page's rows not built";
}

}  // namespace
