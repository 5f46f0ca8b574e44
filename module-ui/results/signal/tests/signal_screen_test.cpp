// The level sheet and the SFP sheet of "Signal" on the frame-buffer
// program's screen: the bar's green level and the value box, the marker
// boxes, and the SFP rows' texts where their value boxes are, the page
// changed by a tap on the selector.
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/signal/CGuiSfpTransceiverResult.h"
#include "module-ui/results/signal/CLevelSheet.h"
#include "module-ui/results/signal/CSfpResults.h"
#include "module-ui/results/signal/tests/support/SignalTest.h"
#include "module-ui/results/tests/support/ResultsTest.h"

#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "gui/framework/CHorizSpinBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace resultstest;

RECT Offset(const RECT& client, int left, int top, int right, int bottom)
{
    return RECT{client.left + left, client.top + top, client.left + right, client.top + bottom};
}

class SignalScreen : public ResultsScreen {
protected:
    void SetUp() override
    {
        ResultsScreen::SetUp();
        ASSERT_TRUE(m_flags.Set(ppParamRxOptical, true));
        ASSERT_TRUE(m_flags.Set(ppParamRxOpticalPelk, true));
        m_port.number(ppResultSdhLevel, -13.5f);
        const std::string vendor = "ACME OPTICS CORP", part = "SFP-2G5-LR-1310X";
        m_port.bytes(ppResultSdhSfpVendor, std::vector<uint8_t>(vendor.begin(), vendor.end()));
        m_port.bytes(ppResultSdhSfpPN, std::vector<uint8_t>(part.begin(), part.end()));
        m_port.bytes(ppResultSdhSfpVendorRev, {'A', '1', ' ', ' '});
        m_port.count16(ppResultSdhSfpWavelength, 1310);
        m_port.count32(ppResultSdhSfpNominalRate, 2500);
        m_port.bytes(ppResultSdhSfpTransceiver, {0, 0x12, 0, 0x02, 0, 0, 0, 0x01});
    }
    void TearDown() override { ResultsScreen::TearDown(); }

    CLayerFlags m_flags;
    signaltest::CPortObjects m_port;
};

TEST_F(SignalScreen, TheLevelBarAndTheSfpRowsAreDrawnWhereTheySay)
{
    ASSERT_NE(nullptr, Open());
    Select(202);
    CResultPageCtrl* pages = Container();
    ASSERT_NE(nullptr, pages);
    auto* level = dynamic_cast<CLevelSheet*>(pages->getSlot(0)->getTabSheet());
    ASSERT_NE(nullptr, level);
    ASSERT_NE(HWND_INVALID, level->getHwnd()) << "the level page first";

    CShot shot = Shot();
    const RECT client = OnScreen(level);
    const int W = client.right - client.left, H = client.bottom - client.top, M = W / 2;
    // -13.5 dBm: the lower half of the bar (truncated) green, the rest white.
    const int h = (H - 11) - 31;
    const RECT bar = Offset(client, M + 56, 31, M + 75, H - 11);
    const RECT green = guitest::inkBox(shot, bar, rgbOf(PIXEL_green));
    EXPECT_EQ(bar.left, green.left);
    EXPECT_EQ(bar.right, green.right);
    EXPECT_EQ(bar.top + static_cast<int>(h * 0.5), green.top);
    EXPECT_EQ(bar.bottom, green.bottom);
    const RECT white = Offset(client, M + 56, 31, M + 75, 31 + static_cast<int>(h * 0.5));
    EXPECT_EQ(0, shot.countOther(white, rgbOf(PIXEL_lightwhite)));
    const RECT value = Offset(client, 6, 131, 94, 149);
    const int ink = shot.countOther(value, rgbOf(PIXEL_green));
    EXPECT_GT(ink, 20) << "the value's text";
    EXPECT_LT(ink, (88 * 18) / 3) << "on green";
    const RECT sat = Offset(client, M + 10, 30, M + 50, 50), los = Offset(client, M + 10, H - 30, M + 50, H - 10);
    for (const RECT& box : {sat, los}) {
        const int text = shot.countOther(box, rgbOf(PIXEL_black));
        EXPECT_GT(text, 10) << "its name";
        EXPECT_LT(text, 40 * 20 / 2) << "on black";
    }
    EXPECT_EQ(rgbOf(PIXEL_black), shot.at(client.left + 2, client.top + 2)) << "the title bar";
    EXPECT_EQ(rgbOf(PIXEL_lightgray), shot.at(client.left + 7, client.top + 72)) << "the caption box";

    // A tap on the selector's right half, twice: the SFP page.
    CHorizSpinBox* selector = pages->getSelector();
    ASSERT_NE(nullptr, selector);
    const RECT spin = OnScreen(selector);
    const std::string tap =
        "tap " + std::to_string(spin.right - 8) + " " + std::to_string((spin.top + spin.bottom) / 2);
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(m_screen.input(tap, MSG_LBUTTONUP));
    kit_test_pump();
    auto* sfp = dynamic_cast<CSfpResults*>(pages->getSlot(2)->getTabSheet());
    ASSERT_NE(nullptr, sfp);
    ASSERT_NE(HWND_INVALID, sfp->getHwnd()) << "the SFP page after two taps";

    shot = Shot();
    for (int slot = 1; slot <= 6; ++slot) {
        SCOPED_TRACE(slot);
        CGuiObject* row = sfp->getRow(slot);
        ASSERT_NE(nullptr, row);
        ASSERT_NE(HWND_INVALID, row->getHwnd());
        const RECT r = OnScreen(row);
        const RECT box{r.left + CSfpResults::LABEL_WIDTH + 2, r.top + 2, r.right - 2, r.bottom - 2};
        const int text = shot.countOther(box, rgbOf(PIXEL_lightwhite));
        EXPECT_GT(text, 10) << "the row's value";
        EXPECT_LT(text, (box.right - box.left) * (box.bottom - box.top) / 3) << "on white";
        const RECT label{r.left + 2, r.top + 1, r.left + CSfpResults::LABEL_WIDTH - 2, r.bottom - 2};
        EXPECT_GT(shot.countOther(label, shot.at(label.left, label.top)), 10) << "the row's label";
    }
    // The compliance text's three lines.
    const RECT codes = OnScreen(sfp->getRow(6));
    const RECT inkBox = guitest::inkBox(
        shot, RECT{codes.left + CSfpResults::LABEL_WIDTH + 2, codes.top + 2, codes.right - 2, codes.bottom - 2},
        rgbOf(PIXEL_black));
    EXPECT_GT(inkBox.bottom - inkBox.top, 30) << "three lines of text";
    EXPECT_EQ(CGuiSfpTransceiverResult::HEIGHT, codes.bottom - codes.top);
}

}  // namespace
