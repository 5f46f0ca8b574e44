// The overhead pages on the module frame's stack: a tap on a byte pushes its
// box above the page with the page's record, and a jump home closes the box
// before the page whose accessor it borrows, and Escape closes the box
// alone; the plain box of E1 writes the sent byte.
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/overhead/CNormalMsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/sdh/CApsByteBoxes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class OverheadPages : public shelltest::ShellFrame {};

TEST_F(OverheadPages, ATapPushesTheByteBoxAndHomeClosesBoth)
{
    Open(1);
    ASSERT_TRUE(Write(0, [] {
        ppParamTxLine[0]->Write(1, 0);      // SDH
        ppParamTxPortType[0]->Write(1, 0);  // optical
        ppParamTxSdhRate[0]->Write(0, 0);   // STM-1
    }));
    ASSERT_TRUE(ppParamTxSdhStm1[0] && ppParamTxSdhStm1[0]->Read(0));
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(41112);  // SDH/SONET Tools
    Go(TOhAlyTab::GENERATOR_PAGE);
    auto* page = dynamic_cast<TOhAlyTab*>(m_frame->getMainPage(0));
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->getSohAccess(), nullptr);
    // K1: row 4, column 3.
    page->onLeftButtonDown(0, 3 + 73 * 3, 39 + 36 * 4);
    kit_test_pump();
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112, 41202, 41904}));
    auto* box = dynamic_cast<CK1MsgBox*>(m_frame->getMainPage(0));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getName(), "Byte Generator");
    EXPECT_STREQ(box->frame().byteText(), "K1 [APS Linear]");
    EXPECT_EQ(box->frame().args().access, page->getSohAccess()) << "the page's accessor, borrowed";
    EXPECT_TRUE(box->frame().args().editable) << "editable on the generator";

    // Escape, as the frame gets it from the keyboard, closes the box and
    // leaves the page; a second one there closes nothing.
    for (int press = 0; press < 2; ++press) {
        m_frame->onKeyDown(SCANCODE_ESCAPE, 0);
        kit_test_pump();
        EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112, 41202})) << press;
    }
    page->onLeftButtonDown(0, 3 + 73 * 3, 39 + 36 * 4);
    kit_test_pump();
    ASSERT_EQ(m_frame->getMainPage(0)->getID(), 41904);

    Go(CBrennMainFrame::PAGE_HOME, 0);
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005}));
}

TEST_F(OverheadPages, ATapOnE1OpensThePlainBoxThatWritesTheSentByte)
{
    Open(1);
    ASSERT_TRUE(Write(0, [] {
        ppParamTxLine[0]->Write(1, 0);      // SDH
        ppParamTxPortType[0]->Write(1, 0);  // optical
        ppParamTxSdhRate[0]->Write(0, 0);   // STM-1
    }));
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(41112);
    Go(TOhAlyTab::GENERATOR_PAGE);
    auto* tab = dynamic_cast<TOhAlyTab*>(m_frame->getMainPage(0));
    ASSERT_NE(tab, nullptr);
    // E1: row 1, column 3.
    tab->onLeftButtonDown(0, 3 + 73 * 3, 39 + 36 * 1);
    kit_test_pump();
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005, 41112, 41202, 41901}));
    auto* box = dynamic_cast<CNormalMsgBox*>(m_frame->getMainPage(0));
    ASSERT_NE(box, nullptr);
    EXPECT_STREQ(box->getName(), "Byte Generator");
    EXPECT_STREQ(box->frame().byteText(), "E1 [RS Orderwire]");
    EXPECT_EQ(box->frame().args().access, tab->getSohAccess()) << "the page's accessor, borrowed";
    EXPECT_TRUE(box->frame().args().editable);
    box->setChildCaption(CNormalMsgBox::ID_HEX, "3C");
    box->onCommand(CNormalMsgBox::ID_HEX, EDITN_CHANGED, nullptr);
    EXPECT_EQ(ppParamTxStm1Soh[0]->Read(1, 3, 0), 0x3C);

    Go(CBrennMainFrame::PAGE_HOME, 0);
    EXPECT_EQ(Ids(m_frame->getPageStack(0)), (std::vector<int>{31005})) << "box and page gone";
}

}  // namespace
