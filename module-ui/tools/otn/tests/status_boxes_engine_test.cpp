// The OTN APS/PCC and trace byte boxes on the whole engine (every built
// block, on the USB server stand-in) with OTU-1 on both sides: the byte the
// stand-in puts into the received APS/PCC byte decodes in the analyser's box,
// a request chosen in the generator's box is what the remote port reads back,
// and the sent and received SM traces show in their boxes.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/remote/tests/support/RcmdLine.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Replies = std::vector<std::string>;

class StatusBoxesEngine : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        OtnFrame::SetUp();
        ASSERT_EQ(Replies{}, RcmdLine(":RX:LINE OTN;:TX:LINE OTN;")) << m_engine->Refusal();
        m_engine->Pass();
    }
    void TearDown() override
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
        OtnFrame::TearDown();
        m_engine.reset();
    }
    template <class TBox>
    void ShowBox(TBox* box, int id)
    {
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset(box);
        ASSERT_EQ(1, box->createWindow(0, 0, 400, 320, id, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    std::string Caption(int id) { return otntest::BoxCaption(m_box.get(), id); }
    std::string Control(const std::string& line)
    {
        std::string answer = m_engine->Server().Control(line);
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<CMainPage> m_box;
};

TEST_F(StatusBoxesEngine, TheStandInsApsByteDecodesInTheAnalysersBox)
{
    ASSERT_EQ("ok", Control("otn 0 oh 4 5 0xC9"));
    m_engine->Pass(3);
    ShowBox(new COtnApsResultBox("ODU APS/PCC", ppResultOtnOh[0], 52), COtnApsResultBox::PAGE_ID);
    EXPECT_EQ("C9", Caption(COtnApsBox::ID_VALUE));
    EXPECT_EQ("1100", Caption(COtnApsBox::ID_REQUEST_BITS));
    EXPECT_EQ("SF", Caption(COtnApsBox::ID_REQUEST_TEXT));
    EXPECT_EQ("APS Channel", Caption(COtnApsBox::ID_A_TEXT));
    EXPECT_EQ("Revertive", Caption(COtnApsBox::ID_D_TEXT));
}

TEST_F(StatusBoxesEngine, TheGeneratorsRequestIsWhatTheRemotePortReads)
{
    ShowBox(new COtnApsParamBox("ODU APS/PCC", ppParamTxOtnOh[0], 3, 4), COtnApsParamBox::PAGE_ID);
    EXPECT_EQ(Replies{"0;"}, RcmdLine(":TX:OTN:OH 3,4?;"));
    m_box->onCommand(COtnApsBox::ID_REQUEST_LIST, 14, nullptr);  // "FS"
    EXPECT_EQ(Replies{"224;"}, RcmdLine(":TX:OTN:OH 3,4?;"));
    m_box->onCommand(COtnApsBox::ID_REQUEST_LIST, 12, nullptr);  // "SF"
    m_box->onCommand(COtnApsBox::ID_B_LIST, 1, nullptr);         // "1:n"
    EXPECT_EQ(Replies{"196;"}, RcmdLine(":TX:OTN:OH 3,4?;"));
    EXPECT_EQ("C4", Caption(COtnApsBox::ID_VALUE));
}

TEST_F(StatusBoxesEngine, TheSentAndReceivedSmTracesShowInTheirBoxes)
{
    ASSERT_EQ(Replies{}, RcmdLine(":TX:OTU:TTI:SAPI \"LAB-A\";")) << m_engine->Refusal();
    ShowBox(new COtnTraceParamBox("OTU SM TTI", ppParamTxOtuTtiSapi[0], ppParamTxOtuTtiDapi[0], ppParamTxOtuTtiUser[0]),
            COtnTraceParamBox::PAGE_ID);
    EXPECT_EQ("LAB-A", Caption(COtnTraceBox::ID_SAPI));
    // The SAPI follows the leading byte of its part of the trace.
    ASSERT_EQ("ok", Control("otn 0 tti 0 1 \"SAPI-X\""));
    m_engine->Pass(3);
    ShowBox(new COtnTraceResultBox("OTU SM TTI", ppResultOtuTtiSapi[0], ppResultOtuTtiDapi[0], ppResultOtuTtiUser[0]),
            COtnTraceResultBox::PAGE_ID);
    EXPECT_EQ("SAPI-X", Caption(COtnTraceBox::ID_SAPI));
}

}  // namespace
