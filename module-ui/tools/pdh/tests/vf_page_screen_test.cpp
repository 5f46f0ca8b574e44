// The VF Tasks page on the frame-buffer program's screen over the whole
// engine: each form draws the rows it shows and nothing where it has none,
// a new received byte redraws only the "Data" row's value box, and the tone's
// "Level" shows its unit, dBm0, right of its box.
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/measure/Result.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "gui/framework/UiCodes.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"
#include "module-ui/tools/pdh/CVfSetup.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <tuple>

namespace {

using guitest::CShot;

constexpr uint16_t kLineLevelReg = 0x4018;  // the received line's level, 16 bits

// A remote line as the remote port takes it; whether it passed.
bool Line(const std::string& line)
{
    CRcmdCaptureWriter writer;
    std::fflush(stdout);
    ::testing::internal::CaptureStdout();
    const bool ok = pRemoteProcessor->processLine(line.c_str(), &writer);
    std::fflush(stdout);
    ::testing::internal::GetCapturedStdout();
    return ok;
}

class VfPageScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame =
            static_cast<modesetuptest::CSetupFrame*>(fwtest::openFrame(m_dir.Path(), new modesetuptest::CSetupFrame));
        ASSERT_NE(m_frame, nullptr);
    }
    void TearDown() override
    {
        Close();
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        if (m_frame)
            fwtest::closeFrame(m_frame);
        m_engine.reset();
    }
    bool Idle()
    {
        return widgetstest::PumpUntil([&] {
            return m_frame->getPopupDialog(modesetup::POPUP_PLEASE_WAIT) == nullptr &&
                   (pVfSetupThread[0] == nullptr || !pVfSetupThread[0]->IsRunning());
        });
    }
    void Open(bool e1)
    {
        m_page.reset(new CVfSetup(0, e1));
        ASSERT_EQ(1, m_page->createWindow(0, 0, 800, 480, 41309, m_frame, WS_VISIBLE, 0));
        ASSERT_TRUE(Idle());
        m_page->onCommand(0, UICODE_CHANGED, nullptr);
    }
    void Close()
    {
        if (!m_page)
            return;
        m_page->onClose();
        EXPECT_TRUE(Idle());
        m_page->destroyWindow(0);
        m_page.reset();
        kit_test_pump();
    }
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
        int l = rc.left, t = rc.top, r = rc.right, b = rc.bottom;
        ClientToScreen(w->getHwnd(), &l, &t);
        ClientToScreen(w->getHwnd(), &r, &b);
        return RECT{l, t, r, b};
    }
    static int Colours(const CShot& s, const RECT& rc)
    {
        std::set<std::tuple<int, int, int>> seen;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x) {
                const guitest::SRgb c = s.at(x, y);
                seen.insert({c.r, c.g, c.b});
            }
        return static_cast<int>(seen.size());
    }
    static int Differing(const CShot& a, const CShot& b, const RECT& rc)
    {
        int n = 0;
        for (int y = rc.top; y < rc.bottom; ++y)
            for (int x = rc.left; x < rc.right; ++x)
                n += a.at(x, y) == b.at(x, y) ? 0 : 1;
        return n;
    }

    guitest::CScreenSession m_screen{4, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    modesetuptest::CSetupFrame* m_frame = nullptr;
    std::unique_ptr<CVfSetup> m_page;
};

TEST_F(VfPageScreen, EachFormDrawsItsRowsAndNothingBelowThem)
{
    const struct {
        const char* what;
        bool e1;
        const char* line;
        int lastSetupRow;  // the last row shown
    } cases[] = {
        // E1 PCM30, ABCD "Idle": no "User", no "AB" rows.
        {"E1", true,
         ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM30;"
         ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM30;",
         7},
        // DS1 SF with the AB type "User": the "AB" rows, no ABCD rows.
        {"DS1", false,
         ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM SF;"
         ":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM SF;",
         10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        if (!c.e1) {
            ASSERT_TRUE(m_engine->Transaction({{ppParamTx1M5VfABType, 3}})) << m_engine->Refusal();
        }
        Open(c.e1);
        const CShot shot = Shot();
        CVfSetupGrid& grid = m_page->getSetupGrid();
        int bottom = 0;
        for (int slot = 0; slot < CVfSetupGrid::ROWS; ++slot) {
            SCOPED_TRACE(slot);
            CWnd* row = grid.getChild(CGuiObjectGrid::FIRST_CHILD_ID + slot);
            if (!grid.isCreated(slot)) {
                EXPECT_EQ(row, nullptr);
                continue;
            }
            ASSERT_NE(row, nullptr);
            const RECT rc = OnScreen(row);
            EXPECT_GT(Colours(shot, rc), 2) << "the row is drawn: its caption and box";
            bottom = std::max(bottom, static_cast<int>(rc.bottom));
            EXPECT_LE(slot, c.lastSetupRow);
        }
        ASSERT_TRUE(grid.isCreated(c.lastSetupRow));
        ASSERT_LT(bottom, CVfSetup::SETUP_HEIGHT);
        EXPECT_EQ(Colours(shot, RECT{0, bottom + 1, 800, CVfSetup::SETUP_HEIGHT}), 1) << "nothing below the rows";
        const RECT results = OnScreen(m_page->getChild(CVfSetup::RESULTS_ID));
        EXPECT_EQ(results.top, CVfSetup::SETUP_HEIGHT);
        EXPECT_GT(Colours(shot, results), 2) << "the results are drawn";
        Close();
    }
}

TEST_F(VfPageScreen, ANewByteRedrawsOnlyTheDataRowsValueBox)
{
    ASSERT_TRUE(Line(":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM30;"
                     ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM30;:RX:PDH:2M:VF:CHAN:RX1 5;"))
        << m_engine->Refusal();
    ASSERT_EQ(m_engine->Server().Control("poke " + std::to_string(kLineLevelReg) + " 232 3").substr(0, 2), "ok");
    ASSERT_EQ(m_engine->Server().Control("pdh 0 e1ts 5 15").substr(0, 2), "ok");
    m_engine->Pass(2);
    Open(true);
    CVfMeasurementGrid& grid = m_page->getResultGrid();
    // The other results settle with VF on first.
    m_engine->Pass(2);
    grid.onTimer(CGuiResultGrid::TIMER_ID);
    const CShot before = Shot();
    ASSERT_EQ(m_engine->Server().Control("pdh 0 e1ts 5 240").substr(0, 2), "ok");
    m_engine->Pass(2);
    ASSERT_EQ(ppResult2MData[0]->Read(5, 0), 240);
    grid.onTimer(CGuiResultGrid::TIMER_ID);
    const CShot after = Shot();
    CWnd* data = grid.getChild(CGuiObjectGrid::FIRST_CHILD_ID + 3);
    ASSERT_NE(data, nullptr);
    RECT row = OnScreen(data);
    auto* widget = static_cast<CGuiResult*>(grid.getRow(3));
    const int label = widget->getLabelWidth();
    const RECT box{row.left + label + 1, row.top + 1, row.right - 1, row.bottom - 1};
    EXPECT_GT(Differing(before, after, box), 0) << "00001111 became 11110000";
    EXPECT_EQ(Differing(before, after, RECT{0, 0, 800, box.top}), 0);
    EXPECT_EQ(Differing(before, after, RECT{0, box.bottom, 800, 480}), 0);
    EXPECT_EQ(Differing(before, after, RECT{0, box.top, box.left, box.bottom}), 0) << "the caption";
}

// The codec's tone level is relative to G.711's digital milliwatt: dBm0.
TEST_F(VfPageScreen, TheTonesLevelShowsItsUnitRightOfItsBox)
{
    const struct {
        const char* what;
        bool e1;
        const char* line;
    } cases[] = {
        {"E1", true,
         ":TX:LINE PDH;:TX:RATE:HI 2M;:TX:RATE:LO 2M;:TX:PDH:2M:FRAM PCM31;"
         ":RX:LINE PDH;:RX:RATE:HI 2M;:RX:RATE:LO 2M;:RX:PDH:2M:FRAM PCM31;:TX:PDH:2M:VF:MODE TONE;"},
        {"DS1", false,
         ":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;"
         ":RX:LINE PDH;:RX:RATE:HI 1M5;:RX:RATE:LO 1M5;:RX:PDH:1M5:FRAM ESF;:TX:PDH:1M5:VF:MODE TONE;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Line(c.line)) << m_engine->Refusal();
        Open(c.e1);
        const CShot shot = Shot();
        CVfSetupGrid& grid = m_page->getSetupGrid();
        CGuiFloatParameter* level = nullptr;
        int slot = 0;
        for (; slot < CVfSetupGrid::ROWS && !level; ++slot)
            if (auto* f = dynamic_cast<CGuiFloatParameter*>(grid.getRow(slot)))
                level = f;
        ASSERT_NE(level, nullptr) << "a Level row";
        ASSERT_TRUE(grid.isCreated(slot - 1));
        EXPECT_STREQ("dBm0", level->getUnit());
        CWnd* edit = level->getChild(CGuiFloatParameter::CONTROL_ID);
        ASSERT_NE(edit, nullptr);
        const RECT row = OnScreen(level);
        RECT box{0, 0, 0, 0};
        edit->getWindowRect(&box);
        // The unit's place: from 4 pixels right of the box to the value column's end.
        const RECT unit{row.left + box.right + 4, row.top + 1, row.right - 5, row.bottom - 1};
        ASSERT_LT(unit.left, unit.right);
        const guitest::SRgb bg = shot.at(unit.right - 1, unit.bottom - 1);
        EXPECT_GT(shot.countOther(unit, bg), 10) << "a text drawn";
        EXPECT_EQ(0,
                  guitest::countDiffText(shot, unit, "dBm0", GetWindowFont(level->getHwnd()), level->getLabelColour(),
                                         RGB2Pixel(HDC_SCREEN, bg.r, bg.g, bg.b), DT_LEFT | DT_VCENTER | DT_SINGLELINE))
            << "\"dBm0\" right of the box";
        Close();
    }
}

}  // namespace
