// The OTN overhead pages on the whole engine (every built block, on the USB
// server stand-in) with OTU-1 on both sides: a byte the stand-in puts into
// the received overhead shows in the analyser within a tick; the generator
// shows the transmitter's default overhead; a byte entered in the
// generator's byte box is what the remote port reads back.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/remote/tests/support/RcmdLine.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/tests/support/OtnTest.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using otntest::SGoto;
using Replies = std::vector<std::string>;

class OtnEngine : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        OtnFrame::SetUp();
        kit_test_set_manual_clock(TRUE);
        ASSERT_EQ(Replies{}, RcmdLine(":RX:LINE OTN;:TX:LINE OTN;")) << m_engine->Refusal();
        m_engine->Pass();
    }
    void TearDown() override
    {
        OtnFrame::TearDown();
        kit_test_set_manual_clock(FALSE);
        m_engine.reset();
    }
    COtnMapSheet* OpenMap(int pageId)
    {
        auto* page = dynamic_cast<COtnMapPage*>(Open(pageId, 0));
        return page ? page->getTab()->getSheet() : nullptr;
    }
    std::vector<SGoto> TapByte(COtnMapSheet* sheet, int row, int column)
    {
        m_frame->gotos.clear();
        sheet->onLeftButtonDown(0, 41 * (column - 1) + 20, 44 * (2 * row - 1) + 22);
        kit_test_pump();
        return m_frame->gotos;
    }
    std::string Control(const std::string& line)
    {
        std::string answer = m_engine->Server().Control(line);
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
};

TEST_F(OtnEngine, AByteTheStandInSetsShowsInTheAnalyserWithinATick)
{
    COtnMapSheet* sheet = OpenMap(42001);
    ASSERT_NE(nullptr, sheet);
    // GCC0 byte 1: frame row 1, column 11.
    ASSERT_EQ("ok", Control("otn 0 oh 1 11 0x5A"));
    m_engine->Pass();
    kit_test_advance_ticks(5);
    kit_test_pump();
    auto* cell = dynamic_cast<COverheadBoxResultMultiArray*>(sheet->getByteCell(1, 11));
    ASSERT_NE(nullptr, cell);
    char text[4] = "";
    cell->valueText(text);
    EXPECT_STREQ("5A", text);
    EXPECT_GE(sheet->getLastDrawn(), 1);
    ASSERT_EQ("ok", Control("otn 0 oh 1 11 0xA5"));
    m_engine->Pass();
    kit_test_advance_ticks(5);
    kit_test_pump();
    EXPECT_EQ(1, sheet->getLastDrawn()) << "only the changed byte";
    cell->valueText(text);
    EXPECT_STREQ("A5", text);
}

TEST_F(OtnEngine, TheGeneratorShowsTheTransmittersDefaultOverhead)
{
    COtnMapSheet* sheet = OpenMap(42002);
    ASSERT_NE(nullptr, sheet);
    // G.709 frame alignment: OA1 0xF6 three times, OA2 0x28 three times.
    const uint8_t fas[6] = {0xF6, 0xF6, 0xF6, 0x28, 0x28, 0x28};
    for (int c = 1; c <= 6; ++c) {
        SCOPED_TRACE(c);
        const std::vector<SGoto> g = TapByte(sheet, 1, c);
        ASSERT_EQ(1u, g.size());
        const auto rec = g[0].as<SOverheadParamByte>();
        ASSERT_NE(nullptr, rec.parameter);
        EXPECT_EQ(fas[c - 1], rec.parameter->Read(rec.first, rec.second, 0));
        EXPECT_FALSE(rec.editable);
    }
    // The 01 of row 2, column 11 (from 0) is the PM's BEI byte, which the
    // hardware makes: "xx", nothing to open.
    EXPECT_EQ(0x01, ppParamTxOtnOh[0]->Read(2, 11, 0));
    EXPECT_TRUE(TapByte(sheet, 3, 12).empty());
}

TEST_F(OtnEngine, AByteEnteredInTheGeneratorsBoxIsWhatTheRemotePortReads)
{
    COtnMapSheet* sheet = OpenMap(42002);
    ASSERT_NE(nullptr, sheet);
    const std::vector<SGoto> g = TapByte(sheet, 1, 11);
    ASSERT_EQ(1u, g.size());
    ASSERT_EQ(COverheadBox::PAGE_PARAMETER, g[0].pageId);
    const auto rec = g[0].as<SOverheadParamByte>();
    // The box as the factory makes it from the record.
    COverheadMultiParamMsgBox box(rec.byteName, rec.byteNumber, rec.parameter, rec.first, rec.second, rec.editable);
    ASSERT_EQ(1, box.createWindow(0, 0, 400, 300, 44001, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
    EXPECT_EQ(Replies{"0;"}, RcmdLine(":TX:OTN:OH 0,10?;"));
    box.setChildCaption(COverheadMultiMsgBox::ID_HEX, "5A");
    box.onCommand(COverheadMultiMsgBox::ID_HEX, EDITN_CHANGED, nullptr);
    EXPECT_EQ(Replies{"90;"}, RcmdLine(":TX:OTN:OH 0,10?;"));
    box.destroyWindow(0);
}

}  // namespace
