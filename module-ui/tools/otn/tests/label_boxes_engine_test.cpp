// The Payload Label page and the PSI and FTFL boxes on the whole engine
// (every built block, on the USB server stand-in) with OTU-1 on both sides:
// a label set over the remote port and the expected label the receive
// mapping sets show after the refresh; the running measurement refuses the
// receive label and PLM switch; what the stand-in puts into the received FTFL
// and PSI bytes shows in the analyser's boxes; and the generator's FTFL
// choice is what the remote port reads back.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/remote/tests/support/RcmdLine.h"
#include "gui/framework/CComboBox.h"
#include "gui/framework/UiCodes.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "kit/testing.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnLabelSetup.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"
#include "module-ui/tools/otn/tests/support/OtnLabelObjects.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabelParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using otntest::CurrentId;
using Replies = std::vector<std::string>;

// Fixture for tests that change a value at one end of a live engine and read it at the other.
// SetUp builds the engine, then the frame, and puts both lines on OTN by remote command. A test
// then opens the page or a box and makes its change by remote line, by the server's control line
// or by a control's command. TearDown takes things down in the opposite order, because the boxes
// are given pointers to engine parameters and results.
class LabelEngine : public otntest::OtnFrame {
protected:
    void SetUp() override
    {
        m_engine.reset(new blocktest::CBlockEngine(1, 0, true, AllBlocks()));
        ASSERT_TRUE(m_engine->IsReady());
        OtnFrame::SetUp();
        // An accepted setting answers nothing, so the reply list must be empty; a query gives an
        // entry such as "3;". The engine's refusal text is printed if this fails.
        ASSERT_EQ(Replies{}, RcmdLine(":RX:LINE OTN;:TX:LINE OTN;")) << m_engine->Refusal();
        m_engine->Pass();
    }
    void TearDown() override
    {
        // Both pointers are checked because a test may have opened only the page, only a box, or
        // nothing if SetUp stopped early.
        if (m_box)
            m_box->destroyWindow(0);
        m_box.reset();
        if (m_label)
            m_label->destroyWindow(0);
        m_label.reset();
        OtnFrame::TearDown();
        // The engine goes last, after the windows and the frame that were using its objects.
        m_engine.reset();
    }
    void BuildPage()
    {
        m_label = std::make_unique<COtnLabelSetup>(0);
        ASSERT_EQ(1, m_label->createWindow(0, 0, 656, 352, COtnLabelSetup::PAGE_ID, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    COpuLabelGrid* Grid(bool rx) { return otntest::ShownGrid(*m_label, rx); }
    // The Label row's text and the Decode row's item.
    std::string Number(bool rx)
    {
        auto* w = dynamic_cast<CGuiUint8Parameter*>(Grid(rx)->getRow(0));
        // The text stays "?" when row 0 is not the number widget, so the comparison fails with a
        // readable value instead of using a null pointer.
        char text[16] = "?";
        if (w)
            w->getEdit()->getCaption(text, sizeof text);
        return text;
    }
    int Decoded(bool rx)
    {
        auto* w = dynamic_cast<CGuiLabelParameter*>(Grid(rx)->getRow(1));
        // An item's id is the label value itself, so -1 can match no payload type.
        return w ? CurrentId(w->getComboBox()) : -1;
    }
    void Refresh() { m_label->onCommand(0, UICODE_CHANGED, nullptr); }
    template <class TBox>
    void ShowBox(TBox* box, int id)
    {
        // The box is owned before its window is made, so a failed assertion still leaves it to
        // TearDown. A box shown earlier is deleted here, and the caller must have destroyed its
        // window already.
        m_box.reset(box);
        ASSERT_EQ(1, box->createWindow(0, 0, 400, 300, id, m_frame, WS_VISIBLE, 0));
        kit_test_pump();
    }
    std::string Caption(int id) { return otntest::BoxCaption(m_box.get(), id); }
    std::string Control(const std::string& line)
    {
        std::string answer = m_engine->Server().Control(line);
        // The trailing newline is dropped so that an answer compares with "ok". The empty test
        // comes first because back() on an empty string is undefined.
        if (!answer.empty() && answer.back() == '\n')
            answer.pop_back();
        return answer;
    }

    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    std::unique_ptr<COtnLabelSetup> m_label;
    std::unique_ptr<CMainPage> m_box;
};

TEST_F(LabelEngine, ARemoteLabelAndTheReceiveMappingShowAfterTheRefresh)
{
    BuildPage();
    EXPECT_EQ("254", Number(false)) << "the transmitter's default payload type";
    ASSERT_EQ(Replies{}, RcmdLine(":TX:OPU:LABEL 16;"));
    Refresh();
    EXPECT_EQ("16", Number(false));
    // The command's 16 is decimal, which is item 0x10 of the Decode list.
    EXPECT_EQ(0x10, Decoded(false));
    // No receive label is sent: the mapping command alone has to bring it to 3.
    ASSERT_EQ(Replies{}, RcmdLine(":RX:OTN:MAP SYNC;")) << m_engine->Refusal();
    Refresh();
    EXPECT_EQ("3", Number(true));
    EXPECT_EQ(0x03, Decoded(true)) << "Bit sync CBR";
    EXPECT_EQ(Replies{"3;"}, RcmdLine(":RX:OPU:LABEL?;"));
}

TEST_F(LabelEngine, TheRunningMeasurementRefusesTheReceiveLabelAndPlm)
{
    BuildPage();
    COpuLabelGrid* grid = Grid(true);
    auto* decode = dynamic_cast<CGuiLabelParameter*>(grid->getRow(1));
    auto* number = dynamic_cast<CGuiUint8Parameter*>(grid->getRow(0));
    auto* plm = dynamic_cast<CGuiBoolParameter*>(grid->getRow(2));
    ASSERT_TRUE(decode && number && plm);
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, true}}})) << m_engine->Refusal();
    // The result is dropped on purpose: the messages so far are taken out, so the list compared
    // below holds just the three refusals.
    m_engine->Messages();
    EXPECT_FALSE(decode->setValue(0x05));
    // Typing is imitated in two steps, the new caption and then the edit's change code. This route
    // returns no result to check, so its refusal shows in the values and messages below.
    number->getEdit()->setCaption("17");
    number->onCommand(CGuiUint8Parameter::CONTROL_ID, EDITN_CHANGED, nullptr);
    EXPECT_FALSE(plm->setValue(true));
    Refresh();
    EXPECT_EQ(0xFE, ppParamRxOpuLabel[0]->Read(0));
    EXPECT_FALSE(ppParamRxOpuPlm[0]->Read(0));
    EXPECT_EQ("254", Number(true));
    EXPECT_EQ(0xFE, Decoded(true));
    EXPECT_FALSE(plm->getValue());
    // The order follows the attempts: the list's 0x05, the typed 17, then the PLM switch. The two
    // label attempts give the same text twice.
    EXPECT_EQ(
        (std::vector<std::string>{"Can't change OPU LABEL whilst running", "Can't change OPU LABEL whilst running",
                                  "Can't change OPU PLM whilst running"}),
        m_engine->Messages());
    // The send side has no such rule.
    EXPECT_EQ(Replies{}, RcmdLine(":TX:OPU:LABEL 5;"));
    ASSERT_TRUE(m_engine->Steps({{{ppParamMeasure, false}}})) << m_engine->Refusal();
}

TEST_F(LabelEngine, TheStandInsFtflAndPsiBytesShowInTheAnalysersBoxes)
{
    ASSERT_EQ("ok", Control("otn 0 ftfl 0 2"));
    ASSERT_EQ("ok", Control("otn 0 label 0x03"));
    // The passes come before the boxes are built, since a PSI box reads its byte once, when it
    // opens.
    m_engine->Pass(3);
    ShowBox(new COtnFtflResultBox("ODU FTFL", ppResultOtuFtflForwardInd[0], ppResultOtuFtflBackwardInd[0]),
            COtnFtflResultBox::PAGE_ID);
    // The 2 went to the forward side and shows as binary "10"; the backward side was not set and
    // stays at "No fault".
    EXPECT_EQ("10", Caption(COtnFtflBox::ID_FORWARD_VALUE));
    EXPECT_EQ("Signal Degrade", Caption(COtnFtflBox::ID_FORWARD_TEXT));
    EXPECT_EQ("No fault", Caption(COtnFtflBox::ID_BACKWARD_TEXT));
    // ShowBox deletes the old box without destroying its window, so that is done here first.
    m_box->destroyWindow(0);
    // Index 62 counts from zero over rows of 16 bytes: row 4, column 15 is 3 * 16 + 14.
    ShowBox(new COtnPsiResultBox("OPU PSI", ppResultOtnOh[0], 62), COtnPsiResultBox::PAGE_ID);
    EXPECT_EQ("03", Caption(COtnPsiBox::ID_VALUE));
    EXPECT_EQ("Bit sync CBR ", Caption(COtnPsiBox::ID_DECODE));
}

TEST_F(LabelEngine, TheGeneratorsFtflChoiceIsWhatTheRemotePortReads)
{
    ShowBox(new COtnFtflParamBox("ODU FTFL", ppParamTxOtuFtflForwardInd[0], ppParamTxOtuFtflBackwardInd[0]),
            COtnFtflParamBox::PAGE_ID);
    EXPECT_EQ(Replies{"0;"}, RcmdLine(":TX:OTU:FTFL:FOR:IND?;"));
    // The item's id is the value written, so item 1 must read back as "1;".
    m_box->onCommand(COtnFtflBox::ID_FORWARD_LIST, 1, nullptr);  // "Signal Fail"
    EXPECT_EQ(Replies{"1;"}, RcmdLine(":TX:OTU:FTFL:FOR:IND?;"));
    // The forward choice must not have touched the backward side.
    EXPECT_EQ(Replies{"0;"}, RcmdLine(":TX:OTU:FTFL:BACK:IND?;"));
    m_box->onCommand(COtnFtflBox::ID_BACKWARD_LIST, 2, nullptr);  // "Signal Degrade"
    EXPECT_EQ(Replies{"2;"}, RcmdLine(":TX:OTU:FTFL:BACK:IND?;"));
}

}  // namespace
