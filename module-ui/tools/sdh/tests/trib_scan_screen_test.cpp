// The tributary scan page on the frame-buffer program, by screenshot
// regions: a recorded tributary repaints only its own row's band, a page of
// results fills its nine rows, and a tap on a recorded row opens the details
// box over the page that its OK closes.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/sdh/CTribDetailsBox.h"
#include "module-ui/tools/sdh/CTribScanPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using guitest::CShot;
using namespace blocktest::values;

// Both shots are read at the same screen coordinates, right and bottom edges excluded. The result
// is a number of pixels, not a measure of how far colours differ, so one changed shade counts as
// much as white to red.
int ChangedPixels(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

class TribScanScreen : public ::testing::Test {
protected:
    // The structure is committed before the scan page is built, and the page's arguments have to
    // agree with it: true for the TU-12s of VC12, false because AU4 is not AU-3. The final pump
    // paints the idle page before a test takes its first shot.
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_host = std::make_unique<fwtest::CTestMain>("host");
        ASSERT_EQ(1, m_host->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC12, 0);
        ppParamTxSdhVcType[0]->Write(VC12, 0);
        ASSERT_TRUE(transaction.Commit()) << m_engine->Refusal();
        m_page = std::make_unique<CTribScanPage>(0, true, false);
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 420, 41207, m_host.get(), WS_VISIBLE, 0));
        kit_test_pump();
    }
    // The scan page is deleted first, while its parent window and the engine still exist; host,
    // frame and engine follow. The null checks cover a SetUp that stopped early.
    void TearDown() override
    {
        m_page.reset();
        if (m_host)
            m_host->destroyWindow(0);
        m_host.reset();
        if (m_frame) {
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        m_frame = nullptr;
        m_engine.reset();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // Takes a rectangle in the scan page's client coordinates, as Band supplies it. The result
    // fits both the screenshots and the tap input, which work in screen coordinates.
    RECT OnScreen(const RECT& rc) const
    {
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(m_page->getHwnd(), &l, &t);
        ClientToScreen(m_page->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    // Row r's band, inside the table's frame lines.
    RECT Band(int r) const { return OnScreen(RECT{2, 45 + 20 * r + 6, 798, 65 + 20 * r - 1}); }
    // Steps until tributary `index` is recorded, every tributary showing
    // bit errors (recorded at its first check).
    void RecordUpTo(int index)
    {
        // A tributary with a fault is recorded at its sixth step, so 6 * (index + 1) steps from
        // the start are enough: 54 for index 8. A later call goes on with the running scan and
        // stops as soon as the record is there.
        for (int step = 0; step < 6 * (index + 1) && !m_page->getRecord(index).recorded; ++step) {
            // Written before every step, so the error also stands for the tributary selected by
            // the last re-tuning.
            ppResultBitCur[0]->Write(true, 0);
            ppResultBitCur[0]->Validate(0);
            m_page->updateResult();
            kit_test_pump();
        }
        // A failure here ends only this helper; the calling test goes on.
        ASSERT_TRUE(m_page->getRecord(index).recorded);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_host;
    std::unique_ptr<CTribScanPage> m_page;
};

// The reference shot is taken after Start, so what Start itself repaints does not count as a
// change. Row 0 must then differ and the other rows must match pixel for pixel.
TEST_F(TribScanScreen, ARecordedTributaryRepaintsOnlyItsRow)
{
    m_page->onCommand(CTribScanPage::ID_START, 0, nullptr);
    const CShot started = Shot();
    RecordUpTo(0);
    const CShot first = Shot();
    EXPECT_GT(ChangedPixels(started, first, Band(0)), 0) << "report, trace and label of 1.1.1.1";
    for (int r = 1; r < CTribScanPage::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(ChangedPixels(started, first, Band(r)), 0);
    }
    // Index 8 is the last row of the first page. The comparison is with the shot after the first
    // recording, so row 0, already filled there, is left out.
    RecordUpTo(8);
    const CShot full = Shot();
    for (int r = 1; r < CTribScanPage::ROWS; ++r) {
        SCOPED_TRACE(r);
        EXPECT_GT(ChangedPixels(first, full, Band(r)), 0) << "a page of results";
    }
    m_page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
}

TEST_F(TribScanScreen, ATapOnARecordedRowOpensTheDetailsOverThePage)
{
    m_page->onCommand(CTribScanPage::ID_START, 0, nullptr);
    RecordUpTo(1);
    m_page->onCommand(CTribScanPage::ID_STOP, 0, nullptr);
    // Taken after Stop, so that the box is the only thing expected to differ in the next shot.
    const CShot page = Shot();
    const RECT row = Band(1);
    // The tap goes through the screen's input to the middle of row 1, so it also tests that the
    // touch reaches the page window.
    ASSERT_TRUE(m_screen.input("tap " + std::to_string((row.left + row.right) / 2) + " " +
                                   std::to_string((row.top + row.bottom) / 2),
                               MSG_LBUTTONUP));
    // The pump inside Shot handles the tap, so the box can be looked up only after this line.
    const CShot open = Shot();
    auto* box = dynamic_cast<CTribDetailsBox*>(m_frame->getPopupDialog(CTribScanPage::DETAILS_ID));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getIndex(), 1);
    RECT area{0, 0, 0, 0};
    box->getClientRect(&area);
    int l = area.left, t = area.top, r = area.right, b = area.bottom;
    ClientToScreen(box->getHwnd(), &l, &t);
    ClientToScreen(box->getHwnd(), &r, &b);
    const RECT onScreen{l, t, r, b};
    EXPECT_GT(ChangedPixels(page, open, onScreen), 100) << "the box over the page";
    // The background colour is sampled at the band's left edge and pixels unlike it are counted,
    // so the check does not depend on a fixed grey.
    EXPECT_GT(open.countOther(RECT{l + 1, t + 41, r - 1, t + 59}, open.at(l + 1, t + 42)), 20)
        << "the column titles on the grey band";
    box->onCommand(CTribDetailsBox::ID_OK, 0, nullptr);
    kit_test_pump();
    EXPECT_EQ(m_frame->getPopupDialog(0), nullptr);
}

}  // namespace
