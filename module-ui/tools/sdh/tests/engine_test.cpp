// The APS and TCM pages against the engine and its stand-in: a K1/K2 change
// pushed into the stand-in's capture memory reaches the list as the store's
// event, the page keeps open while the capture runs, and a TCM UNEQ defect
// held for three seconds shows the count the engine holds.
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/Event.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/sdh/CApsEventSheet.h"
#include "module-ui/tools/sdh/CSdhApsSetup.h"
#include "module-ui/tools/sdh/CTcmSetup.h"
#include "module-ui/tools/sdh/tests/support/SdhToolsTest.h"
#include "module-ui/widgets/BrennEventStores.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace sdhtoolstest;
using namespace blocktest::values;

namespace {

// The frame's byte-capture store of port 1, fed by the engine's capture log.
class CCaptureFrame : public widgetstest::CRecordingFrame, public IBrennEventStores {
public:
    // The port is ignored since only one store exists here; store is null until SetUp hooks it in
    // and again once TearDown starts, so a refresh outside that span does nothing.
    void updateEventStores(int) override
    {
        if (store)
            store->updateData();
    }
    CEventStore* getByteCapStore(int port) const override { return port == 0 ? store : nullptr; }
    CEventStore* store = nullptr;
};

// Receive-area registers of instance 0 in the stand-in: the VC-4's TCM status.
constexpr int kTcmVc4Status = 0x4000 + 0x120;
constexpr int kTcmUneq = 0x01;

class ToolsEngine : public SdhTools {
protected:
    // Line up with the static casts in SetUp, TearDown and Frame(): they are valid only because
    // the frame made here is a CCaptureFrame.
    widgetstest::CRecordingFrame* MakeFrame() override { return new CCaptureFrame; }
    void SetUp() override
    {
        // The base set-up goes first, since the next lines use m_frame and the engine's trigger
        // and log for port 0.
        SdhTools::SetUp();
        m_store = std::make_unique<CEventStore>(256, ppByteCapTrigger1[0], ppByteCapEventLog[0]);
        static_cast<CCaptureFrame*>(m_frame)->store = m_store.get();
    }
    void TearDown() override
    {
        // The frame's plain pointer is cleared before the store is freed, so the frame is never
        // left with a dangling one. The store in turn goes before the base tear-down, because it
        // was built over the engine's trigger and log.
        if (m_frame)
            static_cast<CCaptureFrame*>(m_frame)->store = nullptr;
        m_store.reset();
        SdhTools::TearDown();
    }
    CCaptureFrame* Frame() { return static_cast<CCaptureFrame*>(m_frame); }

    std::unique_ptr<CEventStore> m_store;
};

TEST_F(ToolsEngine, ACapturedK1K2ChangeIsListedWithItsFrame)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CSdhApsSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CSdhApsSetup::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
    Pump();
    CApsTab& tabs = *page.getTabs();
    tabs.onTabChangeNotify(CApsTab::SHEET_ID + CApsTab::TAB_SEQUENCE, 1);
    Pump();
    CApsEventSheet* sheet = tabs.getSequenceSheet();
    ASSERT_NE(sheet, nullptr);
    ASSERT_NE(sheet->getSpinBox(), nullptr);

    // The button's command takes effect only once the engine has run its events, so the flag and
    // the swapped Start/Stop button are checked after RunEvents and Pump.
    sheet->onCommand(CApsEventSheet::ID_START, 0, nullptr);
    m_engine->RunEvents();
    Pump();
    ASSERT_TRUE(ppByteCapParamMeasure[0]->Read(0));
    EXPECT_TRUE(ChildShown(sheet, CApsEventSheet::ID_STOP));

    // K1 is the low byte and K2 the high byte of the pushed value: 0x0A61 gives K1 0x61, shown as
    // 01100001, and K2 0x0A, shown as 00001010.
    ASSERT_EQ(m_engine->Server().Control("aps 0 push 0x0A61 123").rfind("ok", 0), 0u);
    m_engine->Pass(3);
    // The order matters: the passes let the engine take the pushed pair, the store then reads the
    // log, and only then can the sheet redraw from the store.
    Frame()->updateEventStores(0);
    sheet->updateResult();
    Pump();
    const unsigned n = m_store->getNumberEvents();
    ASSERT_GE(n, 2u) << "the capture's start, then the K1/K2 pairs it saw";
    std::unique_ptr<CEvent> event;
    unsigned index = 0;
    // Each event fetched is owned here and freed unless it matches. The type is tested before the
    // cast, because the log also holds events that are not CValueEventExt. The search stops at the
    // first match.
    for (unsigned i = 0; i < n && !event; ++i) {
        std::unique_ptr<CEvent> e(m_store->getEvent(i));
        if (e && e->getType() == EVENT_VALUE_EXT &&
            (static_cast<const CValueEventExt*>(e.get())->getValue() & 0xFFFF) == 0x0A61) {
            event = std::move(e);
            index = i;
        }
    }
    ASSERT_NE(event, nullptr);
    const auto* value = static_cast<const CValueEventExt*>(event.get());
    EXPECT_EQ(value->getValue() & 0xFFFF, 0x0A61u);
    // The store index doubles as the sheet's row number below, which holds only while the event is
    // among the first ROWS entries.
    ASSERT_LT(index, static_cast<unsigned>(CApsEventSheet::ROWS));
    const CEvent* shown = sheet->getShown(static_cast<int>(index));
    ASSERT_NE(shown, nullptr);
    char frame[32], k1[32], k2[32];
    CApsEventSheet::rowTexts(shown, frame, k1, k2, sizeof frame);
    // The frame number is time times 800 plus the extra value, so time 2 with extra 123 gives
    // 1723. The product is taken in 64 bits, as 32 bits would wrap once time passes 5368709.
    EXPECT_EQ(std::string(frame), std::to_string(uint64_t{value->getTime()} * 800 + value->getExtraValue()));
    EXPECT_EQ(std::string(k1), "01100001");
    EXPECT_EQ(std::string(k2), "00001010");

    // Leaving while the capture runs: the warning, and the page stays.
    EXPECT_EQ(page.isAbleClose(0), 0);
    Pump();
    CDialog* warning = m_frame->getPopupDialog(CSdhApsSetup::WARNING_ID);
    ASSERT_NE(warning, nullptr);
    CDialog::closeDialog(warning, 1, 1);
    Pump();

    // Once the capture has stopped the same isAbleClose call answers 1, so the running capture is
    // what held the page.
    sheet->onCommand(CApsEventSheet::ID_STOP, 0, nullptr);
    m_engine->RunEvents();
    Pump();
    EXPECT_FALSE(ppByteCapParamMeasure[0]->Read(0));
    EXPECT_TRUE(ChildShown(sheet, CApsEventSheet::ID_START));
    EXPECT_EQ(page.isAbleClose(0), 1);
    page.destroyWindow(0);
}

TEST_F(ToolsEngine, ATcmUneqHeldForThreeSecondsShowsTheEnginesCount)
{
    ASSERT_TRUE(Structure(0, {false, STM1, AU4, VC4})) << m_engine->Refusal();
    CTcmSetup page(0);
    ASSERT_EQ(1, page.createWindow(0, 0, 800, 420, CTcmSetup::PAGE_ID, m_page.get(), WS_VISIBLE, 0));
    Pump();
    CTcmSheet* hp = page.getHpSheet();
    ASSERT_NE(hp, nullptr);
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(hp->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    // The choice goes through the widget's own command, as from the screen, and the engine
    // parameter is read back to prove that it arrived.
    enabled->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);  // "ON"
    Pump();
    ASSERT_TRUE(ppParamRxTcmHpEn[0]->Read(0)) << m_engine->Refusal();
    page.onCommand(0, UICODE_CHANGED, nullptr);
    Pump();

    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    ASSERT_EQ(m_engine->Server().Control("poke " + std::to_string(kTcmVc4Status) + " " + std::to_string(kTcmUneq)),
              "ok\n");
    // Thirty passes stand for the three seconds, ten to a second, so the expected count is 3. The
    // status is then cleared and twenty more passes run, during which the count must not grow.
    m_engine->Pass(30);
    ASSERT_EQ(m_engine->Server().Control("poke " + std::to_string(kTcmVc4Status) + " 0"), "ok\n");
    m_engine->Pass(20);
    const uint32_t count = ppResultTcmHpUneqCnt[0]->Read(0);
    EXPECT_EQ(count, 3u);

    auto* row = dynamic_cast<CGuiObjectRow*>(hp->getResultsGrid().getRow(1));
    ASSERT_NE(row, nullptr);
    auto* uneq = static_cast<CGuiResult*>(row->getChild(CGuiObjectRow::FIRST_CHILD_ID));
    ASSERT_NE(uneq, nullptr);
    // The grid is refreshed by hand after the count was read, so the text is compared with that
    // same value.
    hp->getResultsGrid().updateResult();
    Pump();
    EXPECT_EQ(std::string(uneq->getText()), std::to_string(count));
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
    page.destroyWindow(0);
}

}  // namespace
