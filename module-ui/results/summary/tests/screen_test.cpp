// The mapping diagrams on the frame-buffer program, with parameters of the
// test's own in port 0's slots: the screenshot's title bar black, and each
// box's region in its fill colour but for its label.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/results/summary/CMappingSheets.h"
#include "module-ui/results/summary/tests/support/SummarySlots.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;

// The engine's VC and AU type values the cases set.
enum { kVcType12 = 2, kVcType4 = 4 };
enum { kAuType4 = 1 };
// Screenshots are read in screen coordinates and the boxes are given in the sheet's, so each
// lookup adds these offsets.
constexpr int kX = 141, kY = 124;  // where the sheet stands on the screen

struct SBoxOnScreen {
    const char* name;
    int left, right, top, height;  // sheet coordinates
    bool lit;
};

// Unlike a pixel read from a window's device context, the checks here use a dump of the whole
// screen, so they also cover the sheet's position on it.
class MappingScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = fwtest::openFrame(m_dir.Path());
        ASSERT_NE(nullptr, m_frame);
    }
    // This runs after a failed SetUp too, hence the checks for a missing sheet and frame. The
    // sheet's window goes before its parent frame, and the pump lets pending messages run before
    // the sheet is deleted.
    void TearDown() override
    {
        if (m_sheet && m_sheet->getHwnd() != HWND_INVALID)
            m_sheet->destroyWindow(0);
        kit_test_pump();
        m_sheet.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    // Meant to run before Show. The parameters already start with the wanted values; the Set calls
    // also pass them through the manager's write and vote, so a refused value fails the test.
    void Configure(CEnumParameter** vcArray, CEnumParameter** auArray, int vc, int au)
    {
        CEnumParameter* vcp = m_slots.Own(vcArray, 7, "T", nullptr, nullptr, vc);
        CEnumParameter* aup = m_slots.Own(auArray, 2, "T", nullptr, nullptr, au);
        ASSERT_TRUE(m_slots.Set(vcp, vc));
        ASSERT_TRUE(m_slots.Set(aup, au));
    }
    template <class TSheet>
    CShot Show(bool receive)
    {
        m_sheet.reset(new TSheet(0, receive));
        // EXPECT is used because the ASSERT macros cannot return from a function with a result.
        // The sheet ends at x = 141 + 517 = 658 and y = 124 + 290 = 414, inside the 800 x 480
        // screen.
        EXPECT_EQ(1, m_sheet->createWindow(kX, kY, 517, 290, 3001, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
        CShot shot;
        EXPECT_TRUE(m_screen.dump(&shot));
        return shot;
    }
    // Each box's inside is its fill but for a label's few pixels.
    void ExpectBoxes(const CShot& shot, const std::vector<SBoxOnScreen>& boxes)
    {
        EXPECT_EQ(rgbOf(PIXEL_black), shot.at(kX + 3, kY + 3)) << "the title bar";
        for (const SBoxOnScreen& b : boxes) {
            SCOPED_TRACE(b.name);
            // One pixel is left off on every side to keep the outline out of the count. TU12, at
            // 80 to 138 with top 205 and height 40, gives x 222 to 278 and y 330 to 368.
            const RECT inside{kX + b.left + 1, kY + b.top + 1, kX + b.right - 1, kY + b.top + b.height - 1};
            const int area = (inside.right - inside.left) * (inside.bottom - inside.top);
            const auto fill = rgbOf(b.lit ? PIXEL_darkyellow : PIXEL_lightgray);
            // A quarter leaves room for the label's pixels; a box in the wrong fill would differ
            // nearly everywhere. For TU12 the area is 56 x 38 = 2128, so fewer than 532 pixels may
            // differ.
            EXPECT_LT(shot.countOther(inside, fill), area / 4);
        }
    }

    // Declared first, so the screen exists before the frame is opened on it and is the last member
    // to go.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
    summarytest::CSlots m_slots;
    std::unique_ptr<CGuiTabSheet> m_sheet;
};

TEST_F(MappingScreen, TheSdhReceiveDiagramLightsTheVc12PathUnderAu4)
{
    // VC12 under AU4 runs through TUG3 and TUG2, so the AU3 and TU11 boxes beside that path must
    // stay gray.
    Configure(ppParamRxSdhVcType, ppParamRxSdhAuType, kVcType12, kAuType4);
    const CShot shot = Show<CSdhMappingSheet>(true);
    const int R = 25;
    ExpectBoxes(shot, {{"AUG", 20, 318, R + 40, 40, true},
                       {"AU4-4c", 320, 378, R + 40, 40, false},
                       {"AU3", 20, 198, R + 100, 20, false},
                       {"AU4", 200, 318, R + 100, 20, true},
                       {"TUG2", 20, 138, R + 140, 20, true},
                       {"TUG3", 200, 258, R + 140, 20, true},
                       {"TU11", 20, 78, R + 180, 40, false},
                       {"TU12", 80, 138, R + 180, 40, true},
                       {"VC4", 260, 318, R + 180, 40, false},
                       {"VC4-64c", 440, 498, R + 180, 40, false}});
    EXPECT_EQ(rgbOf(PIXEL_darkyellow), shot.at(kX + 22, kY + R + 10)) << "the rate box";
}

TEST_F(MappingScreen, TheSonetTransmitDiagramLightsTheSts3cPathOfAVc4)
{
    // Only the transmit slots are filled, since the sheet is built with receive false.
    Configure(ppParamTxSdhVcType, ppParamTxSdhAuType, kVcType4, kAuType4);
    const CShot shot = Show<CSonetMappingSheet>(false);
    const int R = 25;
    ExpectBoxes(shot, {{"STS1", 20, 228, R + 40, 20, false},
                       {"STS3c", 230, 298, R + 40, 20, true},
                       {"STS192c", 440, 508, R + 40, 20, false},
                       {"VT-GRP", 20, 158, R + 80, 20, false},
                       {"STS3 SPE", 230, 298, R + 120, 40, true},
                       {"STS192 SPE", 440, 508, R + 120, 40, false}});
}

}  // namespace
