// The Signal tab on the real engine: the boxes each operating mode shows,
// a box's touch opening its sheet above the setup page, a box that cannot
// open, the coupled column after the flag changes and back after
// "Independent", "Cancel" writing nothing, the copies through a copier
// (accepted and refused) and through the engine's coupler, a touch on a
// heading while measuring, and the tab kept while a copy runs.
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/setup/CGuiBox.h"
#include "module-ui/setup/CGuiSpacer.h"
#include "module-ui/setup/CHierarchySetup.h"
#include "module-ui/setup/CPatternBox.h"
#include "module-ui/setup/CSignalDialogs.h"
#include "module-ui/setup/CSignalHeadings.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/setup/CouplerCopier.h"
#include "module-ui/setup/SignalCopier.h"
#include "module-ui/setup/tests/support/SignalTest.h"
#include "module-ui/widgets/CGuiParameter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

namespace {

using blocktest::SWrite;
using signaltest::CRefuse;
using namespace blocktest::values;
// Slot numbers for getSeparate(), row by row from the top, with the transmitter's box even and the
// receiver's odd. They must keep the order in which CSignalSetup numbers its boxes, as the tests
// compare them with the indices that Shown() collects.
enum {
    TX_HEAD,
    RX_HEAD,
    TX_HIER,
    RX_HIER,
    TX_ARROW1,
    RX_ARROW1,
    TX_IFACE,
    RX_IFACE,
    TX_ARROW2,
    RX_ARROW2,
    TX_STRUCT,
    RX_STRUCT,
    TX_ARROW3,
    RX_ARROW3,
    TX_PAYLOAD,
    RX_PAYLOAD,
    TX_ARROW4,
    RX_ARROW4,
    TX_PATTERN,
    RX_PATTERN
};
// The coupled column has one box per row, so a slot is half the transmitter's number: TX_ARROW4 is
// 16 and becomes 8, TX_PATTERN is 18 and becomes 9.
enum { COUPLED_ARROW4 = 8, COUPLED_PATTERN = 9 };

// Copies the line: the receiver's to the transmitter or back. A held copy
// waits inside the transaction until released.
class CLineCopier : public ISignalCopier {
public:
    // The source line is read after the wait, so a held copy takes the value present at its
    // release, not the one at its start.
    void CopyRxToTx(uint8_t g) override
    {
        wait();
        ppParamTxLine[0]->Write(ppParamRxLine[0]->Read(g), g);
    }
    void CopyTxToRx(uint8_t g) override
    {
        wait();
        ppParamRxLine[0]->Write(ppParamTxLine[0]->Read(g), g);
    }
    // Call it before the touch that starts the copy: the flag is looked at in wait(), and a copy
    // already past that point is not stopped. No notification is needed, since raising the flag
    // can wake nobody.
    void hold()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bHold = true;
    }
    // Harmless when nothing is held, which lets TearDown() call it after every test.
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_bHold = false;
        m_cv.notify_all();
    }
    // Atomic because the tests read it while a copy is under way on another thread; a held copy
    // would otherwise block the very thread that has to release it.
    std::atomic<int> copies{0};

private:
    void wait()
    {
        // Counted before blocking, so a count of 1 tells a test that the copy has started even
        // though it is still held.
        ++copies;
        std::unique_lock<std::mutex> lock(m_mutex);
        // The predicate lets a copy that is not held pass at once and sends a spurious wake-up
        // back to waiting.
        m_cv.wait(lock, [this] { return !m_bHold; });
    }
    // Guards m_bHold; the counter is atomic and needs no lock.
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bHold = false;
};

// Puts m_copier in place for the headings before each test. A test that wants another copier, or
// none, replaces it in its own body.
class SignalTab : public signaltest::SignalFrame {
protected:
    void SetUp() override
    {
        signaltest::SignalFrame::SetUp();
        signalsetup::setCopier(0, &m_copier);
    }
    void TearDown() override
    {
        // A test that fails an ASSERT may leave a copy held. It has to be released before the
        // frame is taken down, or the copy would never end.
        m_copier.release();
        signaltest::SignalFrame::TearDown();
        // m_copier dies with the fixture, so its pointer must not stay registered for the next
        // test.
        signalsetup::setCopier(0, nullptr);
    }
    // Opens the setup page on the first call and finds it again afterwards. The result is null
    // when there is no page or its Signal tab is not present, so tests check it once before
    // relying on it.
    CSignalSetup* Signal()
    {
        if (!SetupPage())
            Open(41111);
        return SetupPage() ? dynamic_cast<CSignalSetup*>(SetupPage()->getSignalSetup()) : nullptr;
    }
    // Handles what is already queued, tells the page that values have changed, then handles what
    // that set off. The page must be open, so Signal() comes first.
    void Refresh()
    {
        Pump();
        SetupPage()->onCommand(0, UICODE_CHANGED, nullptr);
        Pump();
    }
    // Lists the created boxes of the column now on show, in ascending order, so the result
    // compares directly with a list written in slot order. Numbers from the two columns overlap: 8
    // is TX_IFACE+2 in one and COUPLED_ARROW4 in the other.
    std::vector<int> Shown()
    {
        std::vector<int> slots;
        CSignalSetup* s = Signal();
        const int n = s->isCoupledShown() ? CSignalSetup::COUPLED : CSignalSetup::SEPARATE;
        for (int i = 0; i < n; ++i)
            if (s->isCreated(i))
                slots.push_back(i);
        return slots;
    }
    // A copy chosen in the dialog of a heading, run to its end.
    void Copy(int heading, int command)
    {
        // Goes the user's way: touch the heading, choose in its dialog, wait for the copy. The
        // final Refresh() lets the tab switch columns before the caller looks. A failed ASSERT
        // leaves this helper, not the calling test.
        auto* label = dynamic_cast<CTxRxLabel*>(Signal()->getSeparate(heading));
        ASSERT_NE(label, nullptr);
        label->onLeftButtonDown(0, 1, 1);
        Pump();
        CDialog* dialog = Popup(CTxRxLabel::DIALOG_ID);
        ASSERT_NE(dialog, nullptr);
        dialog->onCommand(static_cast<unsigned>(command), 0, nullptr);
        // The copy runs beside the message loop, so the end is both the heading no longer busy and
        // the wait popup gone; either alone could leave work for the next step.
        EXPECT_TRUE(PumpUntil([&] { return !label->isBusy() && Popup(CTxRxLabel::WAIT_ID) == nullptr; }));
        EXPECT_EQ(nullptr, Popup(CTxRxLabel::DIALOG_ID));
        Refresh();
    }
    // Reads the engine's flag, not what the tab shows; isCoupledShown() tells the latter, and the
    // tests check both.
    bool Coupled() { return ppParamCoupled[0]->Read(0); }

    CLineCopier m_copier;
};

TEST_F(SignalTab, BoxesByOperatingMode)
{
    const std::vector<int> all = {TX_HEAD,    RX_HEAD,    TX_HIER,   RX_HIER,   TX_ARROW1,  RX_ARROW1, TX_IFACE,
                                  RX_IFACE,   TX_ARROW2,  RX_ARROW2, TX_STRUCT, RX_STRUCT,  TX_ARROW3, RX_ARROW3,
                                  TX_PAYLOAD, RX_PAYLOAD, TX_ARROW4, RX_ARROW4, TX_PATTERN, RX_PATTERN};
    // Only the receiver's column below the hierarchies.
    const std::vector<int> txHeadOnly = {TX_HEAD,   RX_HEAD,   TX_HIER,   RX_HIER,    RX_ARROW1, RX_IFACE,
                                         RX_ARROW2, RX_STRUCT, RX_ARROW3, RX_PAYLOAD, RX_ARROW4, RX_PATTERN};
    // Drop/insert still sends a pattern: the transmitter's pattern box stays,
    // without the arrow up to the hidden payload box.
    const std::vector<int> dropInsert = {TX_HEAD,   RX_HEAD,   TX_HIER,    RX_HIER,   RX_ARROW1,  RX_IFACE,  RX_ARROW2,
                                         RX_STRUCT, RX_ARROW3, RX_PAYLOAD, RX_ARROW4, TX_PATTERN, RX_PATTERN};
    std::vector<int> withoutTxPattern = all;
    withoutTxPattern.erase(std::find(withoutTxPattern.begin(), withoutTxPattern.end(), TX_PATTERN));
    const struct {
        const char* name;
        // Applied on top of what earlier rows wrote, so the order of the rows matters. Through
        // mode, for example, still runs with the STM-16 settings of drop/insert, and the monitor
        // row has to set the through mode back to 0.
        std::vector<SWrite> writes;
        std::vector<int> shown;
    } cases[] = {
        {"normal", {SWrite(ppParamTxThroughMode, 0), SWrite(ppParamTxForcedMonitor, false)}, all},
        // Drop/insert wants an STM-16 with AU-3, VC-3 in bulk.
        {"drop/insert",
         {SWrite(ppParamRxSdhRate, STM16), SWrite(ppParamTxSdhRate, STM16), SWrite(ppParamRxSdhAuType, AU3),
          SWrite(ppParamRxSdhVcType, VC3), SWrite(ppParamRxSdhBulk, true), SWrite(ppParamTxThroughMode, 3)},
         dropInsert},
        {"through", {SWrite(ppParamTxThroughMode, 1)}, txHeadOnly},
        // Monitoring is a customer-edition mode (with its SONET wording).
        {"monitor",
         {SWrite(ppParamTxThroughMode, 0), SWrite(ppParamSonetMode, true), SWrite(ppParamWexaOperatingMode, 3),
          SWrite(ppParamTxForcedMonitor, true)},
         txHeadOnly},
        // Back in normal mode with the transmitter's pattern off: its box
        // goes, the arrow up to the payload stays.
        {"pattern off",
         {SWrite(ppParamWexaOperatingMode, 0), SWrite(ppParamTxForcedMonitor, false), SWrite(ppParamTxPrbs, false)},
         withoutTxPattern},
    };
    // Both lines are SDH before the first row, because the rows go on to write SDH rates and
    // mappings.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, SDH)})) << m_engine->Refusal();
    ASSERT_NE(Signal(), nullptr);
    // The pattern boxes open the sheet of their direction.
    auto* txPattern = dynamic_cast<CPatternBox*>(Signal()->getSeparate(TX_PATTERN));
    auto* rxPattern = dynamic_cast<CPatternBox*>(Signal()->getSeparate(RX_PATTERN));
    ASSERT_NE(txPattern, nullptr);
    ASSERT_NE(rxPattern, nullptr);
    EXPECT_EQ(41541, txPattern->getPageId());
    EXPECT_EQ(41542, rxPattern->getPageId());
    ASSERT_NE(dynamic_cast<CGuiSpacer*>(Signal()->getSeparate(TX_ARROW4)), nullptr);
    // The arrows follow the signal: up towards the line on the transmitter's side, down from it on
    // the receiver's.
    EXPECT_TRUE(dynamic_cast<CGuiSpacer*>(Signal()->getSeparate(TX_ARROW4))->isUp());
    ASSERT_NE(dynamic_cast<CGuiSpacer*>(Signal()->getSeparate(RX_ARROW4)), nullptr);
    EXPECT_FALSE(dynamic_cast<CGuiSpacer*>(Signal()->getSeparate(RX_ARROW4))->isUp());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_engine->Transaction(c.writes)) << m_engine->Refusal();
        Refresh();
        EXPECT_EQ(c.shown, Shown());
    }
}

TEST_F(SignalTab, ABoxOpensItsSheetAboveTheSetupPage)
{
    CSignalSetup* s = Signal();
    ASSERT_NE(s, nullptr);
    auto* box = dynamic_cast<CGuiBox*>(s->getSeparate(RX_HIER));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(41502, box->getPageId());
    EXPECT_EQ(CGuiBox::HEIGHT, box->getHeight());
    // The touch takes effect through the queue, so Top() is the new sheet only after the pump.
    box->onLeftButtonDown(0, 5, 5);
    Pump();
    auto* sheet = dynamic_cast<CHierarchySetup*>(Top());
    ASSERT_NE(sheet, nullptr);
    EXPECT_STREQ("Hierarchy [Rx]", sheet->getPageTitle());
    EXPECT_NE(nullptr, SetupPage());
}

TEST_F(SignalTab, ABoxThatCannotOpenIgnoresTouches)
{
    // On a PDH line the structure box stays on the tab and valid but cannot take the focus, which
    // is what makes it ignore the touch.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, PDH), SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    CSignalSetup* s = Signal();
    ASSERT_NE(s, nullptr);
    auto* box = dynamic_cast<CGuiBox*>(s->getSeparate(RX_STRUCT));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsValid());
    EXPECT_FALSE(box->CanFocus());
    CMainPage* before = Top();
    box->onLeftButtonDown(0, 5, 5);
    Pump();
    EXPECT_EQ(before, Top());
    auto* arrow = dynamic_cast<CGuiSpacer*>(s->getSeparate(TX_ARROW1));
    ASSERT_NE(arrow, nullptr);
    EXPECT_TRUE(arrow->isUp());
    EXPECT_FALSE(arrow->CanFocus());
    EXPECT_EQ(CGuiSpacer::HEIGHT, arrow->getHeight());
    EXPECT_FALSE(dynamic_cast<CGuiSpacer*>(s->getSeparate(RX_ARROW1))->isUp());
}

TEST_F(SignalTab, TheCoupledColumnFollowsTheFlag)
{
    CSignalSetup* s = Signal();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(s->isCoupledShown());
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamCoupled, true)})) << m_engine->Refusal();
    // No change command is sent here: the page's onMaintain() has to notice the new flag by itself
    // and switch the column.
    SetupPage()->onMaintain(0);
    Pump();
    EXPECT_TRUE(s->isCoupledShown());
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, COUPLED_ARROW4, COUPLED_PATTERN}), Shown());
    EXPECT_STREQ("Coupled", s->getCoupled(0)->getTitle());
    auto* pattern = dynamic_cast<CCoupledPatternBox*>(s->getCoupled(COUPLED_PATTERN));
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(41543, pattern->getPageId());
    {
        SCOPED_TRACE("Cancel writes nothing");
        auto* heading = dynamic_cast<CCoupledLabel*>(s->getCoupled(0));
        ASSERT_NE(heading, nullptr);
        heading->onLeftButtonDown(0, 1, 1);
        Pump();
        CDialog* dialog = Popup(CCoupledLabel::DIALOG_ID);
        ASSERT_NE(dialog, nullptr);
        dialog->onCommand(CCoupledDialog::ID_CANCEL, 0, nullptr);
        Pump();
        EXPECT_EQ(nullptr, Popup(CCoupledLabel::DIALOG_ID));
        EXPECT_TRUE(Coupled());
    }
    {
        SCOPED_TRACE("Independent");
        // Cancelling left the heading usable: a second touch must open the dialog again.
        dynamic_cast<CCoupledLabel*>(s->getCoupled(0))->onLeftButtonDown(0, 1, 1);
        Pump();
        CDialog* dialog = Popup(CCoupledLabel::DIALOG_ID);
        ASSERT_NE(dialog, nullptr);
        dialog->onCommand(CCoupledDialog::ID_INDEPENDENT, 0, nullptr);
        Refresh();
        EXPECT_EQ(nullptr, Popup(CCoupledLabel::DIALOG_ID));
        EXPECT_FALSE(Coupled());
        EXPECT_FALSE(s->isCoupledShown());
        // Leaving the coupled state must bring back the full separate column, all 20 boxes, not
        // just hide the coupled one.
        EXPECT_EQ(static_cast<size_t>(CSignalSetup::SEPARATE), Shown().size());
    }
}

TEST_F(SignalTab, CopiesThroughTheCopier)
{
    // The lines differ from the start, so a copy shows its direction: Tx=Rx leaves both SDH, Rx=Tx
    // leaves both PDH.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    ASSERT_NE(Signal(), nullptr);
    {
        SCOPED_TRACE("Cancel");
        auto* label = dynamic_cast<CTxRxLabel*>(Signal()->getSeparate(RX_HEAD));
        label->onLeftButtonDown(0, 1, 1);
        Pump();
        ASSERT_NE(nullptr, Popup(CTxRxLabel::DIALOG_ID));
        Popup(CTxRxLabel::DIALOG_ID)->onCommand(CRxTxDialog::ID_CANCEL, 0, nullptr);
        Pump();
        EXPECT_EQ(nullptr, Popup(CTxRxLabel::DIALOG_ID));
        EXPECT_EQ(0, m_copier.copies.load());
        EXPECT_EQ(PDH, ppParamTxLine[0]->Read(0));
    }
    {
        SCOPED_TRACE("Coupled, refused");
        // Refuses the transmitter's line for this block alone. The copy and the coupled flag stand
        // or fall together: with the line refused, the flag must stay false as well. The next
        // block needs the refusal gone for its own copy.
        CRefuse refuse(ppParamTxLine[0]);
        Copy(RX_HEAD, CRxTxDialog::ID_COUPLED);
        EXPECT_FALSE(Coupled());
        EXPECT_EQ(PDH, ppParamTxLine[0]->Read(0));
        EXPECT_FALSE(Signal()->isCoupledShown());
        m_engine->Messages();
    }
    {
        SCOPED_TRACE("Tx=Rx");
        Copy(TX_HEAD, CRxTxDialog::ID_TX_IS_RX);
        EXPECT_EQ(SDH, ppParamTxLine[0]->Read(0)) << m_engine->Refusal();
        EXPECT_FALSE(Coupled());
    }
    {
        SCOPED_TRACE("Rx=Tx");
        // The copy before made both lines SDH; without this write Rx=Tx would have nothing to
        // change and would prove nothing.
        ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
        Copy(RX_HEAD, CRxTxDialog::ID_RX_IS_TX);
        EXPECT_EQ(PDH, ppParamRxLine[0]->Read(0)) << m_engine->Refusal();
    }
    {
        SCOPED_TRACE("Coupled, accepted");
        Copy(TX_HEAD, CRxTxDialog::ID_COUPLED);
        EXPECT_TRUE(Coupled()) << m_engine->Refusal();
        EXPECT_TRUE(Signal()->isCoupledShown());
    }
}

TEST_F(SignalTab, TheHeadingsCopyThroughTheEnginesCoupler)
{
    // Takes the place of the fixture's copier. The zero count at the end proves that the engine's
    // coupler, not m_copier, moved the lines.
    signalsetup::setCouplerCopiers();
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamRxLine, SDH), SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    ASSERT_NE(Signal(), nullptr);
    Copy(TX_HEAD, CRxTxDialog::ID_TX_IS_RX);
    EXPECT_EQ(SDH, ppParamTxLine[0]->Read(0)) << m_engine->Refusal();
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamTxLine, PDH)})) << m_engine->Refusal();
    Copy(RX_HEAD, CRxTxDialog::ID_RX_IS_TX);
    EXPECT_EQ(PDH, ppParamRxLine[0]->Read(0)) << m_engine->Refusal();
    EXPECT_EQ(0, m_copier.copies.load());
}

TEST_F(SignalTab, NoCopyWhileMeasuring)
{
    const struct {
        const char* name;
        bool coupled;
        int slot;
        int dialog;
    } cases[] = {
        {"TX", false, TX_HEAD, CTxRxLabel::DIALOG_ID},
        {"RX", false, RX_HEAD, CTxRxLabel::DIALOG_ID},
        {"Coupled", true, 0, CCoupledLabel::DIALOG_ID},
    };
    ASSERT_NE(Signal(), nullptr);
    // A measurement is not stopped here: its stop waits for the ticks.
    ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamMeasure, true)})) << m_engine->Refusal();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The flag is switched with the measurement running, so that both kinds of heading are
        // tried in the same state.
        ASSERT_TRUE(m_engine->Transaction({SWrite(ppParamCoupled, c.coupled)})) << m_engine->Refusal();
        Refresh();
        ASSERT_EQ(c.coupled, Signal()->isCoupledShown());
        CGuiObject* heading = c.coupled ? Signal()->getCoupled(c.slot) : Signal()->getSeparate(c.slot);
        ASSERT_NE(heading, nullptr);
        heading->onLeftButtonDown(0, 1, 1);
        Pump();
        EXPECT_EQ(nullptr, Popup(c.dialog));
        // The coupled heading is checked for the same popup id as the other two.
        EXPECT_NE(nullptr, Popup(CTxRxLabel::INFO_ID));
        // Without this, the information left by one row would satisfy the check of the next.
        ClosePopups();
    }
    EXPECT_EQ(0, m_copier.copies.load());
    // The last row left the flag true, so a decouple carried out in spite of the measurement would
    // show here.
    EXPECT_TRUE(Coupled()) << "the decouple dialog wrote nothing";
}

TEST_F(SignalTab, WithoutACopierTheHeadingsOpenNothing)
{
    // Clears the copier that SetUp() registered, before the tab is first opened.
    signalsetup::setCopier(0, nullptr);
    ASSERT_NE(Signal(), nullptr);
    dynamic_cast<CTxRxLabel*>(Signal()->getSeparate(RX_HEAD))->onLeftButtonDown(0, 1, 1);
    Pump();
    EXPECT_EQ(nullptr, Popup(CTxRxLabel::DIALOG_ID));
}

TEST_F(SignalTab, TheTabStaysWhileACopyRuns)
{
    ASSERT_NE(Signal(), nullptr);
    // Held before the touch, so the copy is certain to be still running when the tab change is
    // tried.
    m_copier.hold();
    auto* label = dynamic_cast<CTxRxLabel*>(Signal()->getSeparate(TX_HEAD));
    label->onLeftButtonDown(0, 1, 1);
    Pump();
    ASSERT_NE(nullptr, Popup(CTxRxLabel::DIALOG_ID));
    Popup(CTxRxLabel::DIALOG_ID)->onCommand(CRxTxDialog::ID_TX_IS_RX, 0, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_copier.copies.load() == 1; }));
    EXPECT_TRUE(Signal()->isBusy());
    // The change must be turned down while the copy runs: the heading that waits for its end
    // belongs to this tab. The same call after the release goes through, which shows that the copy
    // was what blocked it.
    SetupPage()->onTabChangeNotify(CBrennSetupPage::TAB_GENERAL, 2);
    Pump();
    EXPECT_NE(nullptr, SetupPage()->getSignalSetup());
    EXPECT_EQ(nullptr, SetupPage()->getGeneralSetup());
    m_copier.release();
    ASSERT_TRUE(PumpUntil([&] { return !label->isBusy() && Popup(CTxRxLabel::WAIT_ID) == nullptr; }));
    SetupPage()->onTabChangeNotify(CBrennSetupPage::TAB_GENERAL, 2);
    Pump();
    EXPECT_EQ(nullptr, SetupPage()->getSignalSetup());
    EXPECT_NE(nullptr, SetupPage()->getGeneralSetup());
}

}  // namespace
