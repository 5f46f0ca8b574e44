// The receive side's J0 sheet on the frame-buffer program: the received
// trace's value box turns red on the screen while the section trace
// mismatch holds and white again when it goes, by screenshot regions.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/sdh/CTraceSetup.h"
#include "module-ui/widgets/CGuiByteStringResults.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using guitest::rgbOf;
using namespace blocktest::values;

// The rectangle is half-open and in screen pixels, so the largest possible count is width times
// height, the same figure the test computes as its area; an empty rectangle counts 0.
int Count(const CShot& shot, const RECT& rc, guitest::SRgb colour)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (shot.at(x, y) == colour)
                ++n;
    return n;
}

class TraceScreen : public ::testing::Test {
protected:
    // A failing ASSERT leaves this method at once, with the members after that point still null.
    // TearDown runs even then, which is why its checks of the page and the frame matter.
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_page = std::make_unique<fwtest::CTestMain>("page");
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
        // Both directions are written in one transaction, so the commit judges the structure as a
        // whole and not a half-changed mix of receive and transmit.
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC4, 0);
        ppParamTxSdhVcType[0]->Write(VC4, 0);
        ppParamRxSdhRsTraceLen[0]->Write(1, 0);
        ASSERT_TRUE(transaction.Commit()) << m_engine->Refusal();
    }
    // Runs against the order of SetUp: the page window, its parent frame, then the engine.
    void TearDown() override
    {
        if (m_page)
            m_page->destroyWindow(0);
        m_page.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        m_engine.reset();
    }
    // Pumping first lets pending repaints reach the screen; without it the dump could still show
    // the state before the last change. EXPECT is used because ASSERT cannot leave a function that
    // returns a value.
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    static RECT OnScreen(CWnd* w)
    {
        RECT rc{0, 0, 0, 0};
        w->getClientRect(&rc);
        // ClientToScreen converts one point in place, so the two corners are converted separately.
        int left = rc.left, top = rc.top, right = rc.right, bottom = rc.bottom;
        ClientToScreen(w->getHwnd(), &left, &top);
        ClientToScreen(w->getHwnd(), &right, &bottom);
        return RECT{left, top, right, bottom};
    }

    // Declared first and therefore destroyed last, after the page and the engine.
    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_page;
};

TEST_F(TraceScreen, TheReceivedRowIsRedWhileTheMismatchHolds)
{
    CUint8ArrayResult* received = ppResultSdhRsTrace[0];
    const std::string text = "NODE A";
    // Every element is written, with zeros after the six characters, so nothing from before
    // remains in the trace.
    for (uint32_t i = 0; i < received->getSize(0); ++i)
        received->Write(i, i < text.size() ? static_cast<uint8_t>(text[i]) : 0, 0);
    received->Validate(0);
    ppResultSdhRsTimCur[0]->Write(false, 0);
    ppResultSdhRsTimCur[0]->Validate(0);

    CRsTraceSheet sheet(0, true);
    ASSERT_EQ(1, sheet.createWindow(0, 0, 800, 380, 3000, m_page.get(), WS_VISIBLE, 0));
    auto* row = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(sheet.getResultGrid().getRow(1));
    ASSERT_TRUE(row && row->getHwnd() != HWND_INVALID);
    RECT box = OnScreen(row);
    // Skips the label and two more pixels, so that only the value box is counted.
    box.left += row->getLabelWidth() + 2;
    const int area = (box.right - box.left) * (box.bottom - box.top);
    const guitest::SRgb red = rgbOf(PIXEL_red);

    // The timer handler is called directly, so the grid takes up the results without waiting for
    // real time.
    sheet.getResultGrid().onTimer(CGuiResultGrid::TIMER_ID);
    const CShot clear = Shot();
    EXPECT_EQ(Count(clear, box, red), 0);
    // Half the area is enough: the trace text covers some of the background.
    EXPECT_GT(Count(clear, box, rgbOf(PIXEL_lightwhite)), area / 2);

    ppResultSdhRsTimCur[0]->Write(true, 0);
    sheet.getResultGrid().onTimer(CGuiResultGrid::TIMER_ID);
    const CShot mismatch = Shot();
    EXPECT_GT(Count(mismatch, box, red), area / 2) << "the value box red";

    ppResultSdhRsTimCur[0]->Write(false, 0);
    sheet.getResultGrid().onTimer(CGuiResultGrid::TIMER_ID);
    EXPECT_EQ(Count(Shot(), box, red), 0) << "white again";
    // The sheet is a child of the page, so its window goes before TearDown destroys the page.
    sheet.destroyWindow(0);
}

}  // namespace
