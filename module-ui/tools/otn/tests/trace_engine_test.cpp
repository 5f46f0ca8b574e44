// The trace and TCM pages on the whole engine (every built block, on the
// USB server stand-in) with OTU-1 on both sides: a typed trace reaches the
// remote port, a trace the stand-in receives shows, a mismatch turns the
// received rows red until Copy makes the received trace the expected one,
// the engine's refusals while a measurement runs, and a monitored TCM
// level counting the loss of its connection over the loop cable.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/tests/support/RcmdLine.h"
#include "gui/framework/UiCodes.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "module-ui/widgets/tests/support/ResultRender.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

// The remote answer to a trace query: the field's bytes in quotes, zeros
// after the text.
Replies TraceReply(const std::string& text, size_t length = 15)
{
    // "LAB-A" with length 15 is followed by ten zero bytes. The text must not be longer than the
    // length, since the subtraction is unsigned.
    return {"\"" + text + std::string(length - text.size(), '\0') + "\";"};
}

// Runs the pages against a real engine under a manual clock. Time passes only through the engine's
// passes and the ticks the tests advance, so the waits are simulated and repeatable.
class TraceEngine : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        // The engine comes first, because the pages bind to the parameters its blocks create.
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        OtnFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        // An empty reply list means both commands were accepted. Without an OTN line on each side
        // the trace page would offer no tab for it.
        ASSERT_EQ(Replies{}, RcmdLine(":RX:LINE OTN;:TX:LINE OTN;")) << m_engine->Refusal();
        // The engine acts on the new lines, and the messages of the start are read here, before a
        // test looks for one of its own.
        m_engine->Pass();
        m_engine->Messages();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the frame goes while the engine is still alive, since the widgets
        // refer to its parameters.
        OtnFrame::TearDown();
        kit_test_set_manual_clock(FALSE);
        m_engine.reset();
    }
    std::string Control(const std::string& line)
    {
        // One trailing newline is taken off so that answers compare directly with texts such as
        // "ok".
        std::string answer = m_engine->Server().Control(line);
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }
    static CGuiTabSheet* Select(CTabSheetTabCtrl& tabs, CTabSheetTabCtrl::CTabParameter* entry)
    {
        // The notification carries 3000 plus the entry's order number, as a tap on the tab would.
        // The pump then lets the change take effect before the sheet is handed out.
        tabs.onTabChangeNotify(3000 + entry->getOrderNumber(), 0);
        kit_test_pump();
        return entry->getTabSheet();
    }
    // The sheet of one side's layer tab (0 OTU, 1 ODU, 2 + level).
    COtnTraceSheet* TraceSheet(bool receive, int layer)
    {
        // Each call opens the page again, so work with the rows of the latest sheet and not with
        // those of an earlier call.
        auto* page = dynamic_cast<COtnTraceSetup*>(Open(42004, 0));
        if (!page)
            return nullptr;
        // The sheet of a side is itself a tab control, hence two selections. The bool serves as
        // the index: false is entry 0, the transmit side, and true is entry 1, the receive side.
        auto* side = dynamic_cast<COtnTraceByteTab*>(Select(*page->getTab(), page->getTab()->getEntry(receive)));
        return side ? dynamic_cast<COtnTraceSheet*>(Select(*side, side->getEntry(layer))) : nullptr;
    }
    // Engine passes and result-grid ticks, 10 ms each, up to `ms`, until `done`.
    template <class TDone>
    bool Within(int ms, TDone done)
    {
        // The condition is tested before each pass and once more at the end. Within(500, ...)
        // makes at most 51 passes, for t from 0 to 500.
        for (int t = 0; t <= ms; t += 10) {
            if (done())
                return true;
            m_engine->Pass();
            kit_test_advance_ticks(1);
            kit_test_pump();
        }
        return done();
    }
    // Samples a point inside the value box, just right of the label, so the text of the label
    // cannot affect the result.
    static bool Red(CGuiResult* row) { return widgetstest::pixelOf(row, row->getLabelWidth() + 2, 3) == PIXEL_red; }
    bool Logged(const std::string& text)
    {
        // Looks for the text anywhere in a message, so whatever surrounds it does not matter.
        for (const std::string& m : m_engine->Messages())
            if (m.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(TraceEngine, ATypedSentSapiIsWhatTheRemotePortReads)
{
    COtnTraceSheet* sheet = TraceSheet(false, 0);
    ASSERT_NE(sheet, nullptr);
    auto* sapi = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet->getSetupGrid().getRow(0));
    ASSERT_NE(sapi, nullptr);
    // Typing goes through the widget while the check reads the remote port, so both must refer to
    // the same engine parameter.
    ASSERT_TRUE(sapi->setValue("LAB-A")) << m_engine->Refusal();
    EXPECT_EQ(TraceReply("LAB-A"), RcmdLine(":TX:OTU:TTI:SAPI?;"));
    // The ODU's DAPI the same way.
    COtnTraceSheet* odu = TraceSheet(false, 1);
    auto* dapi = dynamic_cast<CGuiUint8ArrayStringParameter*>(odu->getSetupGrid().getRow(1));
    ASSERT_NE(dapi, nullptr);
    ASSERT_TRUE(dapi->setValue("FAR-END")) << m_engine->Refusal();
    EXPECT_EQ(TraceReply("FAR-END"), RcmdLine(":TX:ODU:TTI:DAPI?;"));
}

TEST_F(TraceEngine, AMismatchIsRedUntilCopyMakesTheReceivedTraceTheExpectedOne)
{
    ASSERT_EQ("ok", Control("otn 0 tti 0 1 \"STAND-IN-SAPI\""));
    COtnTraceSheet* sheet = TraceSheet(true, 0);
    ASSERT_NE(sheet, nullptr);
    auto* received = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(sheet->getResultGrid().getRow(0));
    ASSERT_NE(received, nullptr);
    ASSERT_TRUE(Within(500, [&] { return std::string(received->getText()) == "STAND-IN-SAPI"; }))
        << received->getText();

    // Red needs both halves: an expected SAPI that differs from the received one, and the
    // detection switched on.
    ASSERT_EQ(Replies{}, RcmdLine(":RX:OTU:TTI:SAPI \"EXPECTED\";:RX:OTU:TIM TRUE;")) << m_engine->Refusal();
    EXPECT_TRUE(Within(500, [&] { return Red(received); })) << "red within 0.5 s";

    // The DAPI is compared too: both received parts copied, the second once
    // the results the first change invalidated are measured again.
    auto* dapi = dynamic_cast<CGuiUint8ArrayStrWithCopyResult*>(sheet->getResultGrid().getRow(1));
    ASSERT_NE(dapi, nullptr);
    // One mismatch colours both rows, so the DAPI row is red although only the SAPI was changed.
    EXPECT_TRUE(Red(dapi));
    ASSERT_TRUE(received->copy()) << m_engine->Refusal();
    // A copy takes only a valid result, so the second one waits up to two simulated seconds for
    // the DAPI to be measured again.
    ASSERT_TRUE(Within(2000, [&] { return ppResultOtuTtiDapi[0]->IsValid(0); }));
    ASSERT_TRUE(dapi->copy()) << m_engine->Refusal();
    EXPECT_EQ(TraceReply("STAND-IN-SAPI"), RcmdLine(":RX:OTU:TTI:SAPI?;"));
    EXPECT_EQ(TraceReply(""), RcmdLine(":RX:OTU:TTI:DAPI?;"));
    EXPECT_TRUE(Within(2000, [&] { return !Red(received) && !Red(dapi); })) << "the red goes";
}

// The table takes OTU, ODU and both ends of the TCM range: layer 2 is TCM1 and layer 7 is TCM6.
TEST_F(TraceEngine, WhileRunningTheOtuAndOduReceiveSettingsAreRefusedAndTheTcmTracesTaken)
{
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    const struct {
        int layer;
        const char* message;  // null: taken
    } cases[] = {
        {0, "Can't change OTU TTI SAPI whilst running"},
        {1, "Can't change ODU TTI SAPI whilst running"},
        {2, nullptr},
        {7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        COtnTraceSheet* sheet = TraceSheet(true, c.layer);
        ASSERT_NE(sheet, nullptr);
        auto* sapi = dynamic_cast<CGuiUint8ArrayStringParameter*>(sheet->getSetupGrid().getRow(0));
        ASSERT_NE(sapi, nullptr);
        // Kept so that a refusal can be shown to leave the old text in the widget, not the one
        // just typed.
        const std::string before = sapi->getValue(15);
        EXPECT_EQ(sapi->setValue("RUNNING"), c.message == nullptr);
        EXPECT_EQ(sapi->getValue(15), c.message ? before : "RUNNING");
        if (c.message) {
            EXPECT_TRUE(Logged(c.message));
        }
    }
    // The TIM switch of the OTU and the copy of its receive side likewise.
    COtnTraceSheet* otu = TraceSheet(true, 0);
    auto* tim = dynamic_cast<CGuiBoolParameter*>(otu->getSetupGrid().getRow(3));
    ASSERT_NE(tim, nullptr);
    tim->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    kit_test_pump();
    // Both the parameter and the widget must be off: the refusal keeps the first, and the switch
    // has to follow it in spite of the tap.
    EXPECT_FALSE(ppParamRxOtuTim[0]->Read(0));
    EXPECT_FALSE(tim->getValue());
    EXPECT_TRUE(Logged("Can't change OTU TIM whilst running"));
    // The measurement is stopped again so that the engine is not torn down while running.
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

class TcmEngine : public TraceEngine {
protected:
    // Like TraceSheet, but with a single selection, as the TCM page has one strip of levels.
    COtnTcmSheet* TcmSheet(int level)
    {
        auto* page = dynamic_cast<COtnTcmSetup*>(Open(42008, 0));
        return page ? dynamic_cast<COtnTcmSheet*>(Select(*page->getTab(), page->getTab()->getEntry(level))) : nullptr;
    }
};

TEST_F(TcmEngine, EnabledWhileRunningIsRefusedAndShownOffAgain)
{
    // The page is opened before the measurement starts; the switch is then tapped while it runs.
    COtnTcmSheet* sheet = TcmSheet(0);
    ASSERT_NE(sheet, nullptr);
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(sheet->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    enabled->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    kit_test_pump();
    EXPECT_FALSE(ppParamRxTcmOtnEn[0]->Read(0));
    EXPECT_FALSE(enabled->getValue());
    // The value and the button on display are checked separately, because a refused tap could
    // leave the button on although the value is off.
    EXPECT_EQ(enabled->getCurrentId(), 0) << "the switch shows OFF";
    EXPECT_TRUE(Logged("Can't TCM Enable whilst running"));
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

// Needs the transmitted signal to come back to the receiver, so the laser and the loop are
// switched on and given 30 passes before anything is measured.
TEST_F(TcmEngine, ALevelSentWithoutSourceCountsItsLossOverTheLoopCable)
{
    ASSERT_EQ(Replies{}, RcmdLine(":TX:LASER TRUE;")) << m_engine->Refusal();
    ASSERT_EQ("ok on", Control("loop on"));
    m_engine->Pass(30);
    COtnTcmSheet* sheet = TcmSheet(0);
    ASSERT_NE(sheet, nullptr);
    auto* enabled = dynamic_cast<CGuiBoolParameter*>(sheet->getSetupGrid().getRow(1));
    ASSERT_NE(enabled, nullptr);
    // The level is enabled before the measurement starts, because the engine refuses the switch
    // while running.
    enabled->onCommand(CGuiBoolParameter::CONTROL_ID, 1, nullptr);
    kit_test_pump();
    ASSERT_TRUE(ppParamRxTcmOtnEn[0]->Read(0)) << m_engine->Refusal();
    // The refresh is sent by hand so that the result rows get their windows; row 1 holds the LTC
    // counter, whose pixels are read later.
    m_page->onCommand(0, UICODE_CHANGED, nullptr);
    kit_test_pump();
    ASSERT_TRUE(sheet->getResultsGrid().isCreated(1));
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    auto* ltc = static_cast<CGuiResult*>(sheet->getResultsGrid().getCounter(0, 0));
    ASSERT_NE(ltc, nullptr);
    // Switched on, the level is sent in use (001): nothing to count.
    m_engine->Pass(100);
    sheet->getResultsGrid().updateResult();
    kit_test_pump();
    // "0" and not "*": the counter must be valid and still have found nothing.
    EXPECT_STREQ(ltc->getText(), "0");
    EXPECT_NE(widgetstest::pixelOf(ltc, ltc->getLabelWidth() + 2, 3), PIXEL_red);

    // TCM1's status field (the third byte of its field) at 000: no source.
    CUint8MultiArrayParameter* oh = ppParamTxOtnOh[0];
    CParamManager* manager = oh->getManager();
    // The byte is written inside a transaction: opened with StartWrite, accepted by Vote, and
    // carried out by Execute. Execute must follow a vote that succeeded.
    manager->StartWrite(0);
    oh->Write(2, 8, 0, 0);
    ASSERT_TRUE(manager->Vote(0)) << m_engine->Refusal();
    manager->Execute(0);
    // "*" is ruled out along with "0", since an invalid result is not a loss counted. The grid is
    // updated in each round because the text is read from the widget.
    EXPECT_TRUE(Within(3000, [&] {
        sheet->getResultsGrid().updateResult();
        kit_test_pump();
        return std::string(ltc->getText()) != "0" && std::string(ltc->getText()) != "*";
    })) << ltc->getText();
    EXPECT_EQ(widgetstest::pixelOf(ltc, ltc->getLabelWidth() + 2, 3), PIXEL_red);
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

}  // namespace
