// The jitter scan pages entered through the frame, over the whole engine in
// the jitter test mode on an E1 line with line jitter: the receiver's level
// poked in range (no LOS) and the jitter receiver's peaks set on the
// stand-in. The transfer scan asks for the loop and the device in turn and
// its rows show the gains the engine stores; the tolerance scan started
// over pattern loss ends in its pre-check state with its message.
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/WorkerSequence.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/Result.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CPopwndStack.h"
#include "module-ui/tools/jitter/CScanPages.h"
#include "module-ui/tools/jitter/CScanResultRows.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/jitter/tests/support/ModeSetupTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

using namespace modesetuptest;
using namespace scanpage;

namespace {

// Instance 0's receive registers in the stand-in: the E1 line level (16
// bits, 1000 in range) and the pattern analyser's status (bit 1 LSS).
constexpr uint16_t kRxLevel = 0x4018;
constexpr uint16_t kRxPattStatus = 0x4D07;
// The E1 jitter receiver's counts a UI.
constexpr double kE1CountsPerUi = 18688.0;
// The transfer scan's points on the 2M line. The rows found on the sheet and the engine's stored
// result count are both held against it.
constexpr int kE1Points = 6;

// The scan moves on when a test runs engine passes, so waiting here means calling Passes and not
// just letting time go by. SetUp leaves the port on an in-range E1 line with no jitter, and the
// tests then change single receive values.
class ScanPagesEngine : public SetupFrame {
protected:
    ScanPagesEngine() : SetupFrame(1, kJitterTestMode) {}
    void SetUp() override
    {
        SetupFrame::SetUp();
        // The settling time is a static setting shared by the whole process, so TearDown puts 1000
        // back for the tests that follow.
        CWorkerSequence::SetSettlingTime(0);
        using namespace blocktest::values;
        // Both directions are switched to 2M PDH in one transaction together with the jitter mode;
        // a refusal ends the set-up with the engine's reason.
        ASSERT_TRUE(m_engine->Transaction({{ppParamRxLine, PDH},
                                           {ppParamRxPortType, EL},
                                           {ppParamRxPdhHiRate, HI_2M},
                                           {ppParamRxPdhLoRate, LO_2M},
                                           {ppParamTxLine, PDH},
                                           {ppParamTxPdhHiRate, HI_2M},
                                           {ppParamTxPdhLoRate, LO_2M},
                                           {ppParamJitterNormalMode, true}}))
            << m_engine->Refusal();
        // The two bytes go in low byte first: 0xE8 0x03 is 0x03E8, or 1000. The address is sent in
        // decimal, 16408 for 0x4018.
        ASSERT_EQ(Control("poke " + std::to_string(kRxLevel) + " 0xE8 0x03"), "ok\n");
        Peaks(0.0);
        Passes(3);
        ASSERT_FALSE(ppResultLosCur[0]->Read(0)) << "the level is in range";
        // The frame asks this factory for a page by id: 41214 is the transfer page, 41213 the
        // tolerance page, and other ids give none.
        m_frame->pages = [](int pageId, void*) -> CMainPage* {
            if (pageId == 41214)
                return new CJtfPage(0);
            if (pageId == 41213)
                return new CMtjPage(0);
            return nullptr;
        };
    }
    // Takes things down in dependency order: the scans are stopped, the popups closed and the
    // set-up threads waited for before the frame goes, and the engine's own fixture comes last.
    void TearDown() override
    {
        for (CBoolStatusEvent** stop : {ppJtfStatusTrigStop, ppMtjStatusTrigStop})
            if (stop[0] != nullptr)
                stop[0]->FireEvent();
        m_engine->RunEvents();
        // Firing stop is not enough, as the measure switches go off while the engine runs. Each
        // poll therefore makes one pass until both read false.
        PumpUntil([&] {
            Passes(1);
            return !ppJtfParamMeasure[0]->Read(0) && !ppMtjParamMeasure[0]->Read(0);
        });
        // Result 0 is not the OK answer, so a prompt left open by a failed test is closed without
        // being confirmed.
        CloseAll(0);
        EXPECT_TRUE(CModeSetupThread::WaitForAll(60000));
        m_frame->destroyWindow(0);
        CWorkerSequence::SetSettlingTime(1000);
        SetupFrame::TearDown();
    }
    std::string Control(const std::string& line) { return m_engine->Server().Control(line); }
    // The jitter receiver's peaks: +ui/2 and -ui/2, a peak-to-peak of ui.
    void Peaks(double ui)
    {
        // For 0.1 UI this is lround(0.05 * 18688) = 934 counts a side. The peak-to-peak of 1868
        // counts is 0.09996 UI, an error far below the 0.1 dB the transfer test allows.
        const long half = std::lround(ui / 2 * kE1CountsPerUi);
        // The negative peak is a 24-bit two's complement number: 934 becomes 16777216 - 934 =
        // 16776282. The mask matters for zero, where 0x1000000 would not fit in 24 bits and must
        // become 0.
        const std::string p = std::to_string(half), n = std::to_string((0x1000000 - half) & 0xFFFFFF);
        ASSERT_EQ(Control("jitter 0 pdh " + p + " " + n + " " + p + " " + n), "ok\n");
    }
    // Events are run after each pass so that what one pass fires is handled before the next; the
    // windows are pumped once at the end.
    void Passes(int n)
    {
        for (int i = 0; i < n; ++i) {
            m_engine->Pass();
            m_engine->RunEvents();
        }
        kit_test_pump();
    }
    // Returns null when the page shown is not a scan page, so callers assert on the result before
    // using it.
    CScanPage* Enter(int pageId)
    {
        m_frame->gotoPage(pageId, nullptr, 0, 1, 0, 0);
        kit_test_pump();
        CPopwndStack* stack = m_frame->getPageStack(0);
        auto* page = dynamic_cast<CScanPage*>(stack ? stack->getPageByIndex(-1) : nullptr);
        EXPECT_NE(page, nullptr);
        // Entering a page starts a mode set-up run in the background. The jitter parameter shows
        // that it took effect, and the wait for the boxes after it keeps a please-wait box from
        // being taken for a scan's popup.
        EXPECT_TRUE(PumpUntil([] { return ppParamJitter[0]->Read(0); })) << "the entry run";
        EXPECT_TRUE(PumpUntil([&] { return BoxTags().empty(); }));
        return page;
    }
    // Passes until a popup of the id is open; its title and text.
    std::pair<std::string, std::string> AwaitPopup(int id, int passes = 300)
    {
        // The popup is looked up before each pass, so one already open costs no pass. If none
        // comes within the limit the pair is empty and the caller's comparison fails.
        for (int i = 0; i < passes && m_frame->getPopupDialog(id) == nullptr; ++i)
            Passes(1);
        CDialog* d = m_frame->getPopupDialog(id);
        if (d == nullptr)
            return {};
        char title[96] = "", text[160] = "";
        d->getCaption(title, sizeof title);
        if (CWnd* t = d->getChild(CInfoDialog::IDC_INFOTEXT))
            t->getCaption(text, sizeof text);
        return {title, text};
    }
    void CloseAll(int result)
    {
        // The lookup is repeated after each pump, since closing one popup can let the page show
        // the next.
        while (CDialog* d = m_frame->getPopupDialog(0)) {
            CDialog::closeDialog(d, result, 1);
            kit_test_pump();
        }
    }
    std::vector<CGuiScanResult*> Rows(CScanPage* page)
    {
        std::vector<CGuiScanResult*> rows;
        CScanMeasSheet* sheet = page->getTabs()->getSheet();
        // Entries that are null or of another type fail the cast, so the vector's size is the
        // number of data rows the sheet really has.
        for (int i = CScanMeasSheet::FIRST_ROW; i < CScanMeasSheet::FIRST_ROW + CScanMeasSheet::ROWS; ++i)
            if (auto* r = dynamic_cast<CGuiScanResult*>(sheet->getEntry(i))) {
                // A row without a window cannot be invalidated. The others are redrawn by the pump
                // below, so the texts read afterwards come from the current results.
                if (r->getHwnd() != HWND_INVALID)
                    r->invalidateRect(nullptr, 0, 0);
                rows.push_back(r);
            }
        kit_test_pump();
        return rows;
    }
};

TEST_F(ScanPagesEngine, TheTransferScanAsksForTheLoopAndTheDeviceAndItsRowsShowTheGains)
{
    CScanPage* page = Enter(41214);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(Rows(page).size(), size_t(kE1Points));
    for (CGuiScanResult* r : Rows(page))
        EXPECT_STREQ(r->valueShown(), "*");

    // The command only fires the start event; the measure switch changes when RunEvents handles
    // it.
    page->onCommand(JTF_START, 0, nullptr);
    m_engine->RunEvents();
    EXPECT_EQ(AwaitPopup(POPUP_CALIBRATE).second, "Please loop RX back to TX");
    EXPECT_TRUE(ppJtfParamMeasure[0]->Read(0));
    EXPECT_TRUE(ppParamJtfCalibrate[0]->Read(0));
    // Result 1 is OK. The page clears the calibrate flag on it, and that lets the scan go on to
    // its calibration.
    CDialog::closeDialog(m_frame->getPopupDialog(POPUP_CALIBRATE), 1, 1);
    kit_test_pump();
    EXPECT_FALSE(ppParamJtfCalibrate[0]->Read(0)) << "OK cleared the flag";

    // The calibration reads the receiver's own jitter (none); then the
    // device returns 0.1 UI whatever is applied.
    EXPECT_EQ(AwaitPopup(POPUP_DUT).second, "Please connect the Device Under Test");
    ASSERT_TRUE(ppResultJitterMeasCur[0]->IsValid(0)) << "the calibration was read";
    // Set while the prompt is still open, so the device's jitter is in place before OK lets the
    // scan measure its first point.
    Peaks(0.1);
    CDialog::closeDialog(m_frame->getPopupDialog(POPUP_DUT), 1, 1);
    kit_test_pump();
    EXPECT_FALSE(ppParamJtfDut[0]->Read(0));

    // The scan needs a pass for each step, so the condition itself drives the engine until the
    // switch goes off.
    ASSERT_TRUE(PumpUntil([&] {
        Passes(1);
        return !ppJtfParamMeasure[0]->Read(0);
    })) << "the scan ends";
    ASSERT_EQ(ppResultJtfResultNumber[0]->Read(0), uint32_t(kE1Points));
    const std::vector<CGuiScanResult*> rows = Rows(page);
    ASSERT_EQ(rows.size(), size_t(kE1Points));
    for (int i = 0; i < kE1Points; ++i) {
        SCOPED_TRACE(i);
        const float v = ppResultJtfValue[0]->Read(uint32_t(i), 0);
        char text[32];
        // The expected text is made from the engine's stored gain with two decimals, which ties
        // each row to its own index in the results.
        std::snprintf(text, sizeof text, "%.2f", double(v));
        EXPECT_STREQ(rows[size_t(i)]->valueShown(), text);
        EXPECT_STREQ(rows[size_t(i)]->statusShown(), v < rows[size_t(i)]->getMask() ? "Pass" : "Fail");
    }
    // 0.1 UI out of 1 UI applied is -20 dB.
    EXPECT_NEAR(ppResultJtfValue[0]->Read(0, 0), -20.0f, 0.1f);
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(POPUP_MESSAGE)) << "no LOS, no end message";
}

TEST_F(ScanPagesEngine, TheToleranceScanOverPatternLossEndsInItsPreCheckWithItsMessage)
{
    CScanPage* page = Enter(41213);
    ASSERT_NE(page, nullptr);
    // 0x02 sets bit 1, the pattern loss. It is poked after the page is entered, and the two passes
    // below let the engine see it before the scan starts.
    ASSERT_EQ(Control("poke " + std::to_string(kRxPattStatus) + " 0x02"), "ok\n");
    Passes(2);
    page->onCommand(MTJ_START, 0, nullptr);
    m_engine->RunEvents();
    const std::pair<std::string, std::string> message = AwaitPopup(POPUP_MESSAGE);
    // State 4 is the pre-check failure, the state for which the tolerance page shows the message
    // compared below.
    EXPECT_EQ(ppResultMtjState[0]->Read(0), 4);
    EXPECT_FALSE(ppMtjParamMeasure[0]->Read(0));
    EXPECT_EQ(message, std::make_pair(std::string("Error"),
                                      std::string("Verify that the test signal is properly configured, in sync, "
                                                  "and error free before starting the MTJ test.")));
    CloseAll(1);
    // Twenty further passes give the page time to show the message again if it wrongly reacted to
    // the unchanged state.
    Passes(20);
    EXPECT_EQ(nullptr, m_frame->getPopupDialog(POPUP_MESSAGE)) << "told once";
}

}  // namespace
