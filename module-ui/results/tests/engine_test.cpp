// The containers on the real engine (every block, the USB server stand-in):
// the received line chosen over the remote port decides the pages
// "Errors/Alarms" offers, and ":DEBUG:TEMP TRUE;" adds the temperature page
// to "Signal", "*" in every row while the engine fills no temperature.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/results/CAlarmsErrorsTab.h"
#include "module-ui/results/CSignalResultTab.h"
#include "module-ui/results/CTempResults.h"
#include "module-ui/results/tests/support/ResultsTest.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace resultstest;

// The engine has to exist before the results frame and outlive it, so SetUp and TearDown handle
// the two in opposite order.
class ResultsOnTheEngine : public ResultsFrame {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        ResultsFrame::SetUp();
    }
    void TearDown() override
    {
        ResultsFrame::TearDown();
        m_engine.reset();
    }
    // Whether the remote line was taken.
    bool Line(const char* line)
    {
        CRcmdCaptureWriter writer;
        // Output still buffered from earlier is written out first, so that it does not end up in
        // the capture and vanish with it.
        std::fflush(stdout);
        testing::internal::CaptureStdout();
        const bool ok = pRemoteProcessor->processLine(line, &writer);
        testing::internal::GetCapturedStdout();
        // Two conditions must hold: the processor accepted the line, and none of the replies it
        // wrote is FAIL.
        return ok && std::find(writer.replies.begin(), writer.replies.end(), "FAIL") == writer.replies.end();
    }
    static bool Has(const std::vector<int>& offered, int index)
    {
        return std::find(offered.begin(), offered.end(), index) != offered.end();
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(ResultsOnTheEngine, AnSdhLineOffersTheSkylineAndTheSdhPages)
{
    ASSERT_TRUE(Line(":RX:LINE PDH;"));
    ASSERT_NE(Open(), nullptr);
    // The page opens on the summary tab, so "Errors/Alarms", 201, has to be entered before it has
    // a container.
    Select(201);
    const std::vector<int> pdh = Offered(Container());
    EXPECT_FALSE(Has(pdh, 7)) << "no SDH pages on a PDH line";

    ASSERT_TRUE(Line(":RX:LINE SDH;"));
    // Selecting the current tab again would keep its old container. Going to 202 and back builds a
    // new one, which picks its pages for the SDH line.
    Select(202);
    Select(201);
    CResultPageCtrl* pages = Container();
    const std::vector<int> sdh = Offered(pages);
    ASSERT_FALSE(sdh.empty());
    EXPECT_EQ(0, sdh.front()) << "the skyline first";
    for (int index : {7, 8, 9}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(Has(sdh, index));
    }
    for (int index : {2, 3, 4, 5, 6}) {
        SCOPED_TRACE(index);
        EXPECT_FALSE(Has(sdh, index)) << "no OTN page on an SDH line";
    }
    // The selector must list exactly the offered pages, no more and no fewer.
    EXPECT_EQ(static_cast<int>(sdh.size()), SelectorCount(pages));
    EXPECT_EQ(0, pages->getCurrentIndex());
}

TEST_F(ResultsOnTheEngine, TheTemperatureSwitchAddsItsPageWithStarsInEveryRow)
{
    // The switch is put in a known state first, so the count taken below is without the
    // temperature page.
    ASSERT_TRUE(Line(":DEBUG:TEMP FALSE;"));
    ASSERT_NE(Open(), nullptr);
    Select(202);
    const std::vector<int> before = Offered(Container());
    EXPECT_FALSE(Has(before, 4));

    ASSERT_TRUE(Line(":DEBUG:TEMP TRUE;"));
    // "Signal" is left and entered again, because the pages are compared between a container built
    // before the switch and one built after it.
    Select(201);
    Select(202);
    CResultPageCtrl* pages = Container();
    const std::vector<int> after = Offered(pages);
    // Exactly one page is added, and the check below places it at the end, so the others are not
    // displaced.
    EXPECT_EQ(before.size() + 1, after.size());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(4, after.back());
    // The jump takes the page's own index, 4, not its position in the selector. The pump then lets
    // the sheet's window come up before its rows are read.
    pages->onCommand(4, UICODE_JUMP, nullptr);
    kit_test_pump();
    auto* temp = dynamic_cast<CTempResults*>(pages->getSlot(4)->getTabSheet());
    ASSERT_NE(nullptr, temp);
    ASSERT_NE(HWND_INVALID, temp->getHwnd());
    // Row 0 is left out; the rows from 1 up must be result fields, and each must show the star.
    for (int i = 1; i < CTempResults::ROWS; ++i) {
        SCOPED_TRACE(i);
        auto* row = dynamic_cast<CGuiResult*>(temp->getRow(i));
        ASSERT_NE(nullptr, row);
        EXPECT_STREQ("*", row->getText());
    }
}

}  // namespace
