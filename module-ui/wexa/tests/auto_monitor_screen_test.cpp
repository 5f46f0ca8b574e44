// The DS1 auto monitor on the frame-buffer program, between the DS1 BERT
// and manual setup pages: its "Exit" tapped on the screen puts back the
// termination it set, so both pages read "Terminated" as before it (and the
// BERT page shows the termination it sets on entering, not the one before
// it); with no signal, behind its "No Signal detected" box, the page shows
// no verdict or count of the test before it, and an absent level reads as
// a value that is no number reads.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/LevelEval.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultDisplay.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/kit-ext/tests/support/GuiSession.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CBrennWexaSetupPage.h"
#include "module-ui/wexa/CWexaConfigureSetup.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaSummaryResults.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/wexa/tests/support/LoopScreen.h"
#include "module-ui/wexa/tests/support/SignalModel.h"
#include "module-ui/wexa/tests/support/SummaryRecords.h"
#include "module-ui/wexa/tests/support/WexaTest.h"
#include "module-ui/widgets/CGuiBigOkResult.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/tests/support/PumpUntil.h"
#include "store/strtable/QuorStrTable.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

using guitest::CShot;
using guitest::rgbOf;

namespace {

using wexatest::Changed;
using wexatest::kPleaseWait;
using wexatest::OnScreen;
using wexatest::Put;

constexpr int kMonitorBox = 43007;
constexpr int kDs1Monitor = 41166, kDs1Bert = 41167, kDs1Setup = 41161;
constexpr int kTerminated = 0, kMonitor = 1;

class AutoMonitorScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_screen.ok());
        InitBrennProfiles();
        CGuiObject::setCurrentPort(0);
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        m_frame = static_cast<wexatest::CWexaFrame*>(fwtest::openFrame(m_dir.Path(), new wexatest::CWexaFrame));
        ASSERT_NE(m_frame, nullptr);
        m_frame->make = [](int id) -> CMainPage* {
            switch (id) {
            case kDs1Monitor: return new CBrennWexaDs1MonitorResultsPage("DS1 Monitor", 0);
            case kDs1Bert: return new CBrennWexaDs1QuickBertResultsPage("DS1 BERT", 0);
            case kDs1Setup: return new CBrennWexaDs1SetupPage("Setup", 0);
            default: return nullptr;
            }
        };
        kit_test_set_manual_clock(TRUE);
        ppEvaluationManager[0]->setRapidUpdate(false);
        // The port as the DS1 mode leaves it.
        ASSERT_TRUE(Put({{"RX:RATE:HI", 3}, {"TX:RATE:HI", 3}, {"RX:RATE:LO", 5}, {"TX:RATE:LO", 5}}));
    }
    void TearDown() override
    {
        if (m_frame) {
            for (int i = 0; i < 10 && m_frame->getPopupDialog(0); ++i) {
                m_frame->closePopupDialog(m_frame->getPopupDialog(0)->getID(), 0);
                kit_test_pump();
            }
            Home();
            m_frame->destroyWindow(0);
            fwtest::closeFrame(m_frame);
        }
        kit_test_set_manual_clock(FALSE);
        m_engine.reset();
    }
    CShot Shot()
    {
        kit_test_pump();
        CShot s;
        EXPECT_TRUE(m_screen.dump(&s));
        return s;
    }
    bool TapAt(const RECT& rc)
    {
        const bool delivered = m_screen.input("tap " + std::to_string((rc.left + rc.right) / 2) + " " +
                                                  std::to_string((rc.top + rc.bottom) / 2),
                                              MSG_LBUTTONUP);
        kit_test_pump();
        return delivered;
    }
    // Waits for the please-wait box and the page's configuration run.
    void Settled()
    {
        kit_test_pump();
        EXPECT_TRUE(widgetstest::PumpUntil([&] { return m_frame->getPopupDialog(kPleaseWait) == nullptr; }));
        CWexaWorker::WaitForAll();
        kit_test_pump();
    }
    CMainPage* Open(int id)
    {
        m_frame->gotoPage(id, nullptr, 0, 1, 0, 0);
        Settled();
        CPopwndStack* stack = m_frame->getPageStack(0);
        return stack ? stack->getPageByIndex(-1) : nullptr;
    }
    void Home()
    {
        m_frame->gotoPage(1, nullptr, 0, 0, 1, 0);
        Settled();
    }
    static CWexaSummaryResults* Summary(CMainPage* page)
    {
        auto* results = dynamic_cast<CWexaFamilyResultsPage*>(page);
        CGuiTabSheet* sheet = results ? results->getTabs()->getEntry(0)->getTabSheet() : nullptr;
        return dynamic_cast<CWexaSummaryResults*>(sheet);
    }
    // The screen rectangle of the summary's item, empty without its window.
    static RECT ItemOf(CMainPage* page, const char* caption)
    {
        CWexaSummaryResults* summary = Summary(page);
        CGuiObject* item = summary ? summary->findItem(caption) : nullptr;
        return item && item->getHwnd() != HWND_INVALID ? OnScreen(item) : RECT{0, 0, 0, 0};
    }
    // The manual setup's "Termination" row on the screen.
    static RECT TerminationRow(CMainPage* page)
    {
        auto* setup = dynamic_cast<CBrennWexaSetupPage*>(page);
        auto* sheet = setup ? dynamic_cast<CWexaConfigureSetup*>(setup->getSignalSetup()) : nullptr;
        for (int i = 0; sheet && i < sheet->getRowCount(0); ++i) {
            CGuiObject* row = sheet->getRow(0, i);
            if (row && row->getTitle() && std::strcmp(row->getTitle(), g_pTerminationStr) == 0 &&
                row->getHwnd() != HWND_INVALID)
                return OnScreen(row);
        }
        return RECT{0, 0, 0, 0};
    }
    // A result item's value text as drawn: right-aligned from the top of its
    // box, black on white; the pixels that differ.
    static int ValueDiffers(const CShot& shot, CMainPage* page, const char* caption, const std::string& text)
    {
        CGuiObject* item = Summary(page) ? Summary(page)->findItem(caption) : nullptr;
        if (!item || item->getHwnd() == HWND_INVALID)
            return -1;
        RECT rc{0, 0, 0, 0};
        item->getClientRect(&rc);
        const RECT box{item->getLabelWidth() + 1, rc.top + 1, rc.right - 2, rc.bottom - 2};
        return guitest::countDiffText(shot, OnScreen(item, box), text.c_str(), GetWindowFont(item->getHwnd()),
                                      PIXEL_black, PIXEL_lightwhite, DT_RIGHT | DT_WORDBREAK | DT_NOCLIP);
    }
    static int LineLevel() { return ppParamRx1M5LineLevel[0]->Read(0); }
    // Ticks on the declared signal until the box stops its timer.
    void Run(CWexaAutoConfigFrame* box)
    {
        int ticks = CWexaAutoConfigFrame::FIRST_TICKS;
        for (int i = 0; i < 80 && box->isTimerInstalled(CWexaAutoConfigFrame::TIMER_ID); ++i) {
            model.Apply();
            kit_test_advance_ticks(ticks);
            kit_test_pump();
            ticks = CWexaAutoConfigFrame::STEP_TICKS;
        }
    }
    // The monitor opened on no signal, its box at "No Signal detected".
    CWexaAutoConfigFrame* MonitorWithoutSignal()
    {
        model.signal.los = true;
        model.Apply();
        if (!Open(kDs1Monitor))
            return nullptr;
        auto* box = dynamic_cast<CWexaDs1AutoConfigBox*>(m_frame->getPopupDialog(kMonitorBox));
        if (box) {
            Run(box);
            kit_test_pump();
        }
        return box;
    }

    guitest::CScreenSession m_screen{2, 800, 480};
    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    wexatest::CWexaFrame* m_frame = nullptr;
    wexatest::CSignalModel model;
};

// Both pages read the port's termination as the engine holds it: first
// "Terminated", the screens kept; after the monitor, which sets "Monitor"
// while it is open, its "Exit" leaves them as they were. Then the line set
// to "Monitor" by hand: the BERT page, which terminates the line, shows
// "Terminated" once its configuration is in force, and leaving it puts the
// hand's "Monitor" back.
TEST_F(AutoMonitorScreen, AfterItsExitTheBertAndSetupPagesReadTheTerminationAsBefore)
{
    ASSERT_EQ(kTerminated, LineLevel());
    CMainPage* bert = Open(kDs1Bert);
    ASSERT_NE(nullptr, bert);
    const RECT bertRow = ItemOf(bert, "Line Term.");
    ASSERT_GT(bertRow.right, bertRow.left);
    const CShot bertTerminated = Shot();
    Home();
    CMainPage* setup = Open(kDs1Setup);
    ASSERT_NE(nullptr, setup);
    const RECT setupRow = TerminationRow(setup);
    ASSERT_GT(setupRow.right, setupRow.left);
    const CShot setupTerminated = Shot();
    Home();
    ASSERT_EQ(kTerminated, LineLevel());

    CWexaAutoConfigFrame* box = MonitorWithoutSignal();
    ASSERT_NE(nullptr, box);
    EXPECT_EQ(kMonitor, LineLevel()) << "the monitor's termination while it is open";
    CWnd* exit = box->getChild(CWexaAutoConfigFrame::ID_EXIT);
    ASSERT_NE(nullptr, exit);
    ASSERT_TRUE(TapAt(OnScreen(exit)));
    Settled();
    EXPECT_NE(nullptr, m_frame->getPageStack(0)) << "Exit closed the page";
    EXPECT_EQ(kTerminated, LineLevel()) << "Exit put the termination back";

    setup = Open(kDs1Setup);
    ASSERT_NE(nullptr, setup);
    EXPECT_EQ(0, Changed(setupTerminated, Shot(), setupRow)) << "the manual setup's \"Terminated\"";
    Home();
    bert = Open(kDs1Bert);
    ASSERT_NE(nullptr, bert);
    EXPECT_EQ(0, Changed(bertTerminated, Shot(), bertRow)) << "the BERT's \"Terminated\"";
    Home();

    ASSERT_TRUE(Put({{"RX:PDH:1M5:LINE:LEVEL", kMonitor}}));
    bert = Open(kDs1Bert);
    ASSERT_NE(nullptr, bert);
    ASSERT_EQ(kTerminated, LineLevel()) << "the BERT terminates the line";
    EXPECT_EQ(0, Changed(bertTerminated, Shot(), bertRow)) << "the BERT's \"Terminated\", not the hand's \"Monitor\"";
    Home();
    EXPECT_EQ(kMonitor, LineLevel()) << "leaving the BERT put the hand's termination back";
}

// A DS1 BERT measured with bit errors and stopped; then the monitor on no
// signal: behind its box the verdict bar reads "N/A" in black on white, the
// bit error count is not valid, and the level of no signal (the decibels of
// a level of zero) reads "NA".
TEST_F(AutoMonitorScreen, WithNoSignalItShowsNoEarlierVerdictAndNoNumberForTheLevel)
{
    wexatest::Started();
    ppResultBitErr[0]->Write(1234u, 0);
    ppResultBitCur[0]->Write(true, 0);
    ASSERT_TRUE(ppResultBitErr[0]->IsValid(0));

    CWexaAutoConfigFrame* box = MonitorWithoutSignal();
    ASSERT_NE(nullptr, box);
    CPopwndStack* stack = m_frame->getPageStack(0);
    CMainPage* page = stack ? stack->getPageByIndex(-1) : nullptr;
    ASSERT_NE(nullptr, Summary(page));
    // The level of no signal, as the evaluation writes it.
    ppResult1M5Level[0]->Write(0.0f, 0);
    ppResult1M5LeveldB[0]->Write(LevelDb(0.0f, 6.0f), 0);
    ppResult1M5LeveldBm[0]->Write(LevelDbm(0.0f, 100.0f), 0);
    kit_test_advance_ticks(50);  // the summary's refresh
    // What the page shows behind the box: the box set aside for the shot.
    ASSERT_EQ(CWexaDs1AutoConfigBox::DS1_NO_SIGNAL, box->getState());
    box->showWindow(SW_HIDE, 0);
    const CShot shot = Shot();
    box->showWindow(SW_SHOW, 0);

    CGuiBigOkResult* verdict = Summary(page)->getVerdict();
    ASSERT_NE(nullptr, verdict);
    ASSERT_NE(HWND_INVALID, verdict->getHwnd());
    const std::string text = std::string("Port 1: ") + verdict->getTitle() + ": " + g_pNAStr;
    EXPECT_EQ(text, verdict->getText());
    const RECT bar = OnScreen(verdict);
    PLOGFONT font = g_stUIScheme.fonts[4] ? g_stUIScheme.fonts[4] : GetWindowFont(verdict->getHwnd());
    EXPECT_EQ(0, guitest::countDiffText(shot, bar, text.c_str(), font, PIXEL_black, PIXEL_lightwhite,
                                        DT_CENTER | DT_VCENTER | DT_SINGLELINE))
        << "no earlier test's red bar";
    EXPECT_EQ(0, ValueDiffers(shot, page, "Bit Errors", kInvalidResultText)) << "no earlier test's count";
    EXPECT_EQ(0, ValueDiffers(shot, page, "Level dB",
                              std::string(kNaNResultText) + "dB/" + std::string(kNaNResultText) + "dBm"));
}

}  // namespace
