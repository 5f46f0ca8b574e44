// The overhead page on the frame-buffer program, by screenshot regions: a
// received K1 redraws only its own cell of the STM-1 map; channel 3 of an
// STM-4 map shows M1 where the other channels show Z2 and leaves the other
// cells as they were; the summary redraws only K1's row for a new K1; a tap
// on a received K1 requests its box page.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "kit/testing.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using guitest::CShot;
using namespace blocktest::values;

int ChangedPixels(const CShot& a, const CShot& b, const RECT& rc)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (!(a.at(x, y) == b.at(x, y)))
                ++n;
    return n;
}

class OverheadScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
        ASSERT_NE(m_frame, nullptr);
        m_host = std::make_unique<fwtest::CTestMain>("host");
        ASSERT_EQ(1, m_host->createWindow(0, 0, 800, 420, 41101, m_frame, WS_VISIBLE, 0));
    }
    void TearDown() override
    {
        m_tab.reset();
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
    bool Structure(int rate)
    {
        CWriteTransaction transaction(ppParameterManager[0], 0);
        ppParamRxLine[0]->Write(SDH, 0);
        ppParamTxLine[0]->Write(SDH, 0);
        ppParamRxSdhRate[0]->Write(rate, 0);
        ppParamTxSdhRate[0]->Write(rate, 0);
        ppParamRxSdhAuType[0]->Write(AU4, 0);
        ppParamTxSdhAuType[0]->Write(AU4, 0);
        ppParamRxSdhVcType[0]->Write(VC4, 0);
        ppParamTxSdhVcType[0]->Write(VC4, 0);
        return transaction.Commit();
    }
    TOhAlyTab* Open()
    {
        m_tab = std::make_unique<TOhAlyTab>(0, true, false);
        EXPECT_EQ(1, m_tab->createWindow(0, 0, 800, 420, TOhAlyTab::ANALYZER_PAGE, m_host.get(), WS_VISIBLE, 0));
        kit_test_pump();
        return m_tab.get();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    // A rectangle of the page in screen coordinates.
    RECT OnScreen(const RECT& rc) const
    {
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(m_tab->getHwnd(), &l, &t);
        ClientToScreen(m_tab->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    RECT Cell(int channel, int row, int column) const
    {
        const ohUnitInfo& i = m_tab->getSohInfo(channel, row, column);
        return OnScreen(RECT{i.left + 1, i.top + 1, i.right, i.bottom});
    }
    static void Received(int index, uint8_t value)
    {
        ppResultSdhSohStm1[0]->Write(index, value, 0);
        ppResultSdhSohStm1[0]->Validate(0);
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    fwtest::CTestFrame* m_frame = nullptr;
    std::unique_ptr<fwtest::CTestMain> m_host;
    std::unique_ptr<TOhAlyTab> m_tab;
};

TEST_F(OverheadScreen, AReceivedK1RedrawsOnlyItsCellOfTheStm1Map)
{
    ASSERT_TRUE(Structure(STM1)) << m_engine->Refusal();
    Received(9 * 4 + 3, 0x00);
    TOhAlyTab* page = Open();
    page->updateSohMap(4);
    const CShot before = Shot();
    const RECT k1 = Cell(0, 4, 3);
    EXPECT_GT(before.countOther(k1, before.at(k1.left + 3, k1.bottom - 3)), 20) << "name and value drawn";

    Received(9 * 4 + 3, 0x61);
    page->updateSohMap(4);
    const CShot after = Shot();
    EXPECT_GT(ChangedPixels(before, after, k1), 0) << "\"61\" replaces \"00\"";
    for (int k = 0; k < 9; ++k)
        for (int r = 0; r < 9; ++r)
            if (r != 4 || k != 3) {
                SCOPED_TRACE(std::to_string(r) + "," + std::to_string(k));
                EXPECT_EQ(ChangedPixels(before, after, Cell(0, r, k)), 0);
            }
}

TEST_F(OverheadScreen, Stm4ChannelThreeShowsM1WhereTheOthersShowZ2)
{
    ASSERT_TRUE(Structure(STM4)) << m_engine->Refusal();
    TOhAlyTab* page = Open();
    ASSERT_NE(page->getChannelEdit(), nullptr);
    const CShot first = Shot();
    page->getChannelEdit()->setCaption("3");
    page->onCommand(TOhAlyTab::CHANNEL_EDIT_ID, EDITN_CHANGED, page->getChannelEdit());
    ASSERT_EQ(page->getChannel(), 2);
    const CShot third = Shot();
    ASSERT_STREQ(page->getSohInfo(2, 8, 3).title, "M1");
    EXPECT_GT(ChangedPixels(first, third, Cell(2, 8, 3)), 0) << "M1 for Z2";
    EXPECT_EQ(ChangedPixels(first, third, Cell(2, 8, 5)), 0) << "Z2 on both";
    EXPECT_EQ(ChangedPixels(first, third, Cell(2, 4, 0)), 0) << "B2 on both";
}

TEST_F(OverheadScreen, ANewK1RedrawsOnlyItsSummaryRow)
{
    ASSERT_TRUE(Structure(STM1)) << m_engine->Refusal();
    Received(9 * 4 + 3, 0x00);
    TOhAlyTab* page = Open();
    page->onTabChangeNotify(TOhAlyTab::TAB_SUMMARY, TOhAlyTab::TAB_SUMMARY);
    const CShot before = Shot();
    Received(9 * 4 + 3, 0x61);
    page->drawSummary();
    const CShot after = Shot();

    RECT client{0, 0, 0, 0};
    page->getClientRect(&client);
    int top = 22;
    bool seen = false;
    for (const TOhAlyTab::SSummaryRow& row : page->summaryRows()) {
        SCOPED_TRACE(row.name);
        const RECT band = OnScreen(RECT{client.left + 2, top + 1, client.right - 2, top + row.height});
        if (std::strcmp(row.name, "K1") == 0) {
            seen = true;
            EXPECT_EQ(row.text, "1;Wait-Restore");
            EXPECT_GT(ChangedPixels(before, after, band), 0);
        } else {
            EXPECT_EQ(ChangedPixels(before, after, band), 0);
        }
        top += row.height;
    }
    EXPECT_TRUE(seen);
}

TEST_F(OverheadScreen, ATapOnK1RequestsItsBoxPage)
{
    ASSERT_TRUE(Structure(STM1)) << m_engine->Refusal();
    Received(9 * 4 + 3, 0x61);
    Open();
    Shot();
    int requested = 0;
    std::string name;
    m_frame->pages = [&](int id, void* params) -> CMainPage* {
        requested = id;
        if (params)
            name = static_cast<ohByteBoxArgs*>(params)->byteName;
        return new fwtest::CTestPage("box");
    };
    const RECT k1 = Cell(0, 4, 3);
    ASSERT_TRUE(m_screen.input("tap " + std::to_string((k1.left + k1.right) / 2) + " " +
                                   std::to_string((k1.top + k1.bottom) / 2),
                               MSG_LBUTTONUP));
    kit_test_pump();
    EXPECT_EQ(requested, 41904);
    EXPECT_EQ(name, "K1");
    m_frame->pages = nullptr;
}

}  // namespace
