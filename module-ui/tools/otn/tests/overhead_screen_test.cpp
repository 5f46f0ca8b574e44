// Both OTN overhead maps at full size on the frame-buffer program, by
// screenshot regions: the four colour areas, ink in every value area, and
// taps through the program's control line: a byte opens its box, an "xx"
// byte nothing.
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/widgets/COverheadBox.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;

using otntest::kH;
using otntest::kW;

// Holds one frame on the frame-buffer program. A failed assertion in SetUp() skips the test body
// but not TearDown(), which is why TearDown() checks the frame before closing it.
class OtnScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_frame = static_cast<otntest::COtnFrame*>(fwtest::openFrame(m_dir.Path(), new otntest::COtnFrame));
        ASSERT_NE(m_frame, nullptr);
        uint8_t bytes[64];
        // The bytes run from 80 to BF, so each analyser cell shows two different-looking digits
        // with enough ink to count.
        for (int i = 0; i < 64; ++i)
            bytes[i] = static_cast<uint8_t>(0x80 + i);
        m_objects.SetOh(0, bytes);
    }
    void TearDown() override
    {
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
    }
    COtnMapSheet* OpenMap(int id)
    {
        // Recording is off while the map is opened, as the frame has to open this page for real.
        // It is on again afterwards, so the taps of a test are noted as requests, and the list
        // starts empty.
        m_frame->record = false;
        m_frame->gotoPage(id, nullptr, 0, 0, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        // Index -1 asks the stack for its top page, the one just opened.
        auto* page = stack ? dynamic_cast<COtnMapPage*>(stack->getPageByIndex(-1)) : nullptr;
        m_frame->record = true;
        m_frame->gotos.clear();
        return page ? page->getTab()->getSheet() : nullptr;
    }
    CShot Shot()
    {
        // Pending paints must be done before the dump, or the picture shows an earlier state.
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // The sheet's origin on the screen.
    static void Origin(CWnd* sheet, int* x, int* y)
    {
        *x = 0;
        *y = 0;
        ClientToScreen(sheet->getHwnd(), x, y);
    }
    // Sends a tap in screen coordinates at the middle of the cell's value band and waits for the
    // button-up message. The pump afterwards lets the sheet finish handling it before the caller
    // reads the record.
    bool Tap(CWnd* sheet, int row, int column)
    {
        int x = 0, y = 0;
        Origin(sheet, &x, &y);
        x += kW * (column - 1) + kW / 2;
        y += kH * (2 * row - 1) + kH / 2;
        const bool delivered = m_screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }

    // Declared first, so the session is built before the directory and the engine objects and
    // destroyed after them.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    otntest::COtnObjects m_objects;
    otntest::COtnFrame* m_frame = nullptr;
};

TEST_F(OtnScreen, BothMapsShowTheirColourAreasAndAValueInEveryByte)
{
    for (int id : {42001, 42002}) {
        SCOPED_TRACE(id);
        COtnMapSheet* sheet = OpenMap(id);
        ASSERT_NE(sheet, nullptr);
        int ox = 0, oy = 0;
        Origin(sheet, &ox, &oy);
        const CShot shot = Shot();
        // The eight sheet rows alternate label and value bands: s = 0 is the label band of byte
        // row 1 and s = 1 its value band.
        for (int s = 0; s < 8; ++s)
            for (int c = 1; c <= 16; ++c) {
                SCOPED_TRACE("sheet row " + std::to_string(s) + " column " + std::to_string(c));
                // Columns 15 and 16 are blue in all rows. Otherwise the first byte row is yellow
                // up to column 7 and green after it, and the rest is cyan: s = 3, column 4 expects
                // cyan.
                const gal_pixel bg = c >= 15 ? PIXEL_blue : s <= 1 ? (c <= 7 ? PIXEL_yellow : PIXEL_green) : PIXEL_cyan;
                const int left = ox + kW * (c - 1), top = oy + kH * s;
                // A strip at the cell's left, clear of text and grid lines; in
                // a label row only where a label begins (FAS, SM, RES, TCM3 ...).
                const bool labelStart = c == 1 || c == 15 || (s == 0 && c == 8);
                if (s % 2 == 1 || labelStart) {
                    const RECT strip{left + 1, top + 2, left + 4, top + kH - 2};
                    EXPECT_EQ(0, shot.countOther(strip, rgbOf(bg)));
                }
                if (s % 2 == 1) {
                    // The lower half of the value band, inside the grid lines, where the digits
                    // stand.
                    const RECT value{left + 1, top + kH / 2, left + kW - 1, top + kH - 1};
                    EXPECT_GT(shot.countOther(value, rgbOf(bg)), 10) << "the value's ink";
                }
            }
    }
}

TEST_F(OtnScreen, ATapOnAByteOpensItsBoxAndOnAGeneratedByteNothing)
{
    COtnMapSheet* sheet = OpenMap(42002);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(Tap(sheet, 1, 11));
    ASSERT_EQ(1u, m_frame->gotos.size());
    EXPECT_EQ(44001, m_frame->gotos[0].pageId);
    EXPECT_STREQ("OTU GCC0", m_frame->gotos[0].as<SOverheadParamByte>().byteName);
    // Emptied so that the first tap's request cannot be taken for one from the MFAS byte.
    m_frame->gotos.clear();
    Tap(sheet, 1, 7);
    EXPECT_TRUE(m_frame->gotos.empty()) << "MFAS is made by the hardware";
}

}  // namespace
