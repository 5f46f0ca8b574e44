// The overhead sheet on the real engine: an OTN overhead byte that the USB
// stand-in's "otn SET oh" puts into the receiver's memory shows in its box
// after one pass, and only that box is drawn again.
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/tests/support/OtnRxTestSupport.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadRow.h"
#include "module-ui/widgets/COverheadSheet.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace widgetstest;

namespace {

class OverheadOtn : public FrameFixture {
protected:
    otnrxtest::COtnRxEngine engine{1, 0, true};
};

TEST_F(OverheadOtn, AByteSetInTheStandInShowsInItsBox)
{
    ASSERT_TRUE(engine.IsReady());
    ASSERT_TRUE(engine.SelectOtu1());
    CUint8ArrayResult* oh = ppResultOtnOh[0];
    ASSERT_NE(oh, nullptr);
    // Row 1 of the frame's overhead, columns 1 to 4.
    std::vector<std::unique_ptr<COverheadBoxResultMultiArray>> boxes;
    std::vector<COverheadBox*> slots;
    for (uint32_t i = 0; i < 4; ++i) {
        boxes.emplace_back(
            new COverheadBoxResultMultiArray("OH", "OH", PIXEL_lightwhite, PIXEL_black, oh, i, 0, 44000, 50));
        slots.push_back(boxes.back().get());
    }
    COverheadRow row(true);
    row.SetBoxes(slots.data(), 4);
    COverheadRow* rows[] = {&row};
    COverheadSheet sheet(false);
    sheet.SetRows(rows, 1);
    ASSERT_EQ(1, sheet.createWindow(0, 0, 400, 100, 900, m_frame, WS_VISIBLE, 0));
    pump();
    sheet.updateData();

    ASSERT_EQ("ok", engine.Control("otn 0 oh 1 3 0x5A"));
    engine.Pass();
    ASSERT_TRUE(oh->IsValid(0));
    EXPECT_EQ(0x5A, oh->Read(2, 0));
    char text[4];
    boxes[2]->valueText(text);
    EXPECT_STREQ("5A", text);
    sheet.updateData();
    EXPECT_EQ(1, sheet.getLastDrawn()) << "only the changed box";
    sheet.updateData();
    EXPECT_EQ(0, sheet.getLastDrawn());
    sheet.destroyWindow(0);
}

}  // namespace
