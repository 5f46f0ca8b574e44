// The DS1 Loop and FEAC Tasks pages over the whole engine on the USB server
// stand-in: a received FEAC AIS makes its LED red, then yellow with the
// seconds the engine counted; "DS3 AIS" chosen on the TX tab is what the
// remote port reads and what the FEAC sender repeats; "HDSL Long" chosen is
// what the remote port reads, and the grid then shows the Wires row.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/remote/AppRemoteManager.h"
#include "engine/remote/RemoteProcessor.h"
#include "engine/remote/tests/support/RcmdCaptureWriter.h"
#include "module-ui/tools/pdh/CDs1LoopSetup.h"
#include "module-ui/tools/pdh/CFeacSetup.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiResult.h"
#include "module-ui/widgets/CLedBoxes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// Receive addresses are this base plus an offset, so kRxFeac is 0x4000 + 0xD47 = 0x4D47; kTxFeac
// is given without it.
constexpr uint16_t kRx = 0x4000;
constexpr uint16_t kDs3Level = kRx + 0x028;
constexpr uint16_t kRxFeac = kRx + 0xD47;  // bits 0-5: LOS, OOF, AIS, IDLE, EQFAIL SA, NSA
constexpr uint16_t kTxFeac = 0xDB2;        // bit 0 on, bit 1 continuous
// Serves both as the bit number in kRxFeac and as the index of the LED box and the counts row,
// which share one order.
constexpr int kAis = 2;

// Remote lines configure the engine, Poke plays the received signal, Pass lets engine time go by,
// and the real pages are then read or operated. This checks the way between a register and a
// widget, in both directions.
class LoopPagesEngine : public PdhPages {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // engine that did not start.
        ASSERT_TRUE(m_engine->IsReady());
        PdhPages::SetUp();
        m_board.reset();  // the engine's own objects again
    }
    void TearDown() override
    {
        // The pages and the panel hold on to the engine's objects, so they go first and the engine
        // is released last.
        m_ds1.reset();
        m_feac.reset();
        m_leds.reset();
        PdhPages::TearDown();
        m_engine.reset();
    }
    // A remote line's replies; false in `ok` when it was refused.
    static std::vector<std::string> Line(const std::string& line, bool* ok = nullptr)
    {
        CRcmdCaptureWriter writer;
        // Flushing before the capture keeps earlier buffered output out of it, and flushing again
        // before its end makes sure that what the line printed is swallowed too.
        std::fflush(stdout);
        ::testing::internal::CaptureStdout();
        const bool passed = pRemoteProcessor->processLine(line.c_str(), &writer);
        std::fflush(stdout);
        ::testing::internal::GetCapturedStdout();
        if (ok)
            *ok = passed;
        return writer.replies;
    }
    std::string Control(const std::string& line)
    {
        std::string answer = m_engine->Server().Control(line);
        // Trailing newlines are cut first and then the last line is taken: "a\nok\n" becomes "ok".
        // An answer of one line comes back whole.
        while (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        const size_t cut = answer.rfind('\n');
        return cut == std::string::npos ? answer : answer.substr(cut + 1);
    }
    bool Poke(uint16_t address, uint32_t value, int bytes)
    {
        std::string line = "poke " + std::to_string(address);
        // The low byte goes first: 1000 in two bytes at kDs3Level becomes "poke 16424 232 3",
        // since 3 * 256 + 232 = 1000.
        for (int b = 0; b < bytes; ++b)
            line += " " + std::to_string((value >> (8 * b)) & 0xFF);
        return Control(line) == "ok";
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CDs1LoopSetup> m_ds1;
    std::unique_ptr<CFeacSetup> m_feac;
    std::unique_ptr<CFeacLeds> m_leds;
};

TEST_F(LoopPagesEngine, AReceivedFeacAisTurnsItsLedRedThenYellowWithItsCount)
{
    bool ok = false;
    Line(":RX:LINE PDH;:RX:RATE:HI 45M;:RX:RATE:LO 45M;:RX:PDH:45M:FRAM C-BIT;", &ok);
    ASSERT_TRUE(ok) << m_engine->Refusal();
    ASSERT_TRUE(Poke(kDs3Level, 1000, 2));
    m_engine->Pass(2);
    Line(":START;", &ok);
    ASSERT_TRUE(ok);
    m_engine->RunEvents();
    m_leds = std::make_unique<CFeacLeds>(0);
    ASSERT_EQ(m_leds->createWindow(0, 0, 250, 200, 3000, m_frame, WS_VISIBLE, 0), 1);
    Ticks(50);
    // All six must be green first, so that the red and yellow seen later can come only from the
    // poked bit.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m_leds->getBox(i)->getState(), 1) << "green before: " << i;

    // 1 << 2 is 4, which sets the AIS bit alone.
    ASSERT_TRUE(Poke(kRxFeac, 1 << kAis, 1));
    m_engine->Pass(20);  // 2 s
    Ticks(50);
    EXPECT_EQ(m_leds->getBox(kAis)->getState(), 3) << "present: red";

    ASSERT_TRUE(Poke(kRxFeac, 0, 1));
    // One more second with the bit cleared. The count must stay at 2, and since the alarm is no
    // longer present, that count makes the box yellow.
    m_engine->Pass(10);
    Ticks(50);
    EXPECT_EQ(m_leds->getBox(kAis)->getState(), 2) << "gone: yellow";
    EXPECT_EQ(ppResult45MFeacAisCnt[0]->Read(0), 2u);
    for (int i : {0, 1, 3, 4, 5})
        EXPECT_EQ(m_leds->getBox(i)->getState(), 1) << i;

    // This grid is created after the alarm has gone, so it must show the count already held by the
    // engine's result.
    CFeacResults counts(0);
    ASSERT_EQ(counts.createWindow(0, 0, 400, 300, 3001, m_frame, WS_VISIBLE, 0), 1);
    Ticks(50);
    auto* ais = dynamic_cast<CGuiResult*>(counts.getRow(kAis));
    ASSERT_NE(ais, nullptr);
    EXPECT_STREQ(ais->getText(), "2");
    counts.destroyWindow(0);
}

TEST_F(LoopPagesEngine, Ds3AisChosenOnTheTransmitTabIsWhatTheEngineSends)
{
    bool ok = false;
    Line(":TX:LINE PDH;:TX:RATE:HI 45M;:TX:RATE:LO 45M;:TX:PDH:45M:FRAM C-BIT;", &ok);
    ASSERT_TRUE(ok) << m_engine->Refusal();
    m_feac = std::make_unique<CFeacSetup>(0);
    Open(m_feac.get(), CFeacSetup::PAGE_ID);
    ASSERT_TRUE(m_feac->getTabs()->hasTab(0));
    auto* grid = dynamic_cast<CTxFeacGrid*>(m_feac->getTabs()->getEntry(0)->getTabSheet());
    ASSERT_NE(grid, nullptr);
    auto* feac = dynamic_cast<CGuiEnumParameter*>(grid->getRow(1));
    ASSERT_NE(feac, nullptr);
    // The mark is taken just before the choice, so the list of writes leaves out those made while
    // configuring.
    const uint64_t mark = m_engine->Mark();
    // Value 3 is the fourth name of the FEAC row, counted from None = 0, DS3 LOS = 1, DS3 OOF = 2.
    ASSERT_TRUE(feac->setValue(3));
    Pump();
    EXPECT_EQ(Line(":TX:PDH:45M:FEAC?;"), std::vector<std::string>{"DS3:AIS;"});
    const std::vector<std::string> writes = m_engine->Writes(mark, {kTxFeac});
    ASSERT_FALSE(writes.empty());
    // The last write decides what is in force: 03 is bit 0 plus bit 1.
    EXPECT_EQ(writes.back(), "W 0DB2 03") << "on and continuous";
}

TEST_F(LoopPagesEngine, HdslLongChosenIsWhatTheRemotePortReadsAndShowsWires)
{
    bool ok = false;
    Line(":TX:LINE PDH;:TX:RATE:HI 1M5;:TX:RATE:LO 1M5;:TX:PDH:1M5:FRAM ESF;", &ok);
    ASSERT_TRUE(ok) << m_engine->Refusal();
    m_ds1 = std::make_unique<CDs1LoopSetup>(0);
    Open(m_ds1.get(), CDs1LoopSetup::PAGE_ID);
    CTxDs1LoopGrid* grid = m_ds1->getGrid();
    // Row 4 must be missing at first, otherwise finding it at the end would prove nothing about
    // the chosen type.
    EXPECT_FALSE(grid->isCreated(4));
    auto* type = dynamic_cast<CGuiEnumParameter*>(grid->getRow(0));
    ASSERT_NE(type, nullptr);
    ASSERT_TRUE(type->setValue(4));
    Pump();
    EXPECT_EQ(Line(":TX:PDH:1M5:LOOP:TYPE?;"), std::vector<std::string>{"HDSL:LONG;"});
    // The notice is sent to the page by hand and pumped before the rows are checked: rows 4 and 5
    // must have come, row 1 must have gone and row 0, the type itself, must still be there.
    m_ds1->onCommand(0, 0x2001, nullptr);
    Pump();
    EXPECT_TRUE(grid->isCreated(0));
    EXPECT_TRUE(grid->isCreated(4)) << "Wires";
    EXPECT_TRUE(grid->isCreated(5)) << "the HDSL-long Mode";
    EXPECT_FALSE(grid->isCreated(1)) << "no in-band Mode";
}

}  // namespace
