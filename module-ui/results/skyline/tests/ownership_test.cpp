// Both skyline pages of either port built with every layer, their windows
// made and gone twice, then deleted: each column and bar goes once (run
// under AddressSanitizer).
#include "module-ui/results/skyline/CSDHSkyline.h"
#include "module-ui/results/skyline/tests/support/SkylineTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace skylinetest;

class SkylineOwnership : public widgetstest::FrameFixture {
protected:
    CSkyObjects m_objects{0, 1};
};

TEST_F(SkylineOwnership, EachPageOfEitherPortOwnsItsColumnsAndBarsThroughTwoWindows)
{
    for (int port : {0, 1})
        m_objects.SetAll(true, port);
    for (int port : {0, 1})
        for (unsigned char page : {0, 1}) {
            SCOPED_TRACE(port * 10 + page);
            auto sky = std::make_unique<CSDHSkyline>(port, m_frame, page, false);
            EXPECT_EQ(page == 0 ? 10 : 6, sky->GetCols());
            for (int round = 0; round < 2; ++round) {
                ASSERT_EQ(1, sky->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
                pump();
                for (int c = 0; c < sky->GetCols(); ++c)
                    EXPECT_NE(HWND_INVALID, sky->getColumn(c)->getHwnd()) << c;
                sky->destroyWindow(0);
                pump();
                EXPECT_EQ(HWND_INVALID, sky->getColumn(0)->getHwnd());
            }
        }
    // Deleted with its windows still up.
    auto shown = std::make_unique<CSDHSkyline>(1, m_frame, 0, true);
    ASSERT_EQ(1, shown->createWindow(0, 0, 500, 300, 5, m_frame, WS_VISIBLE, 0));
    pump();
    shown.reset();
    pump();
}

}  // namespace
