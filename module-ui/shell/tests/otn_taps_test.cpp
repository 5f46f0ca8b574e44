// Taps on the OTN overhead pages through the module's page factory: each
// kind of record a cell hands over becomes its box page's constructor
// arguments (the generic byte boxes, and the title and flag of the OTN
// boxes' pages, or the built OTN boxes with the cell's objects), the box
// above the overhead page on the port's stack.

#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnTxParams.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/otn/COtnApsBoxes.h"
#include "module-ui/tools/otn/COtnBeiBoxes.h"
#include "module-ui/tools/otn/COtnFtflBoxes.h"
#include "module-ui/tools/otn/COtnOverheadPages.h"
#include "module-ui/tools/otn/COtnPsiBoxes.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include <functional>
#include <string>
#include <vector>

namespace {

class OtnTaps : public shelltest::ShellFrame {
protected:
    void TearDown() override
    {
        ShellFrame::TearDown();
        // Undone last to first, so that a slot planted twice ends with what it held at the start:
        // with A planted over X and then B over A, the steps put back A, then X.
        for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
            (*it)();
    }
    // Points a global slot at a test object and records how to put the old pointer back. It takes
    // no ownership: the slot holds the bare pointer, and the object stays the caller's.
    template <class T>
    void Plant(T** slot, T* object)
    {
        T* saved = *slot;
        *slot = object;
        // Slot and old pointer are captured by value, so the step still works after Plant has
        // returned.
        m_restore.push_back([slot, saved] { *slot = saved; });
    }
    // The page made for a tap in the middle of a byte of the page's map.
    CMainPage* Tap(int pageId, int row, int column)
    {
        Go(pageId, 0);  // in place of the pages before
        auto* page = dynamic_cast<COtnMapPage*>(m_frame->getPageStack(0)->getPageByIndex(-1));
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        // Columns are 41 pixels wide and a byte's row takes every second strip of 44, with 20 and
        // 22 leading to the middle. Row 1, column 8 gives x = 41 * 7 + 20 = 307 and y = 44 * 1 +
        // 22 = 66; row 4 lands in strip 7, at y = 330.
        page->getTab()->getSheet()->onLeftButtonDown(0, 41 * (column - 1) + 20, 44 * (2 * row - 1) + 22);
        kit_test_pump();
        CMainPage* top = m_frame->getPageStack(0)->getPageByIndex(-1);
        // With the overhead page still on top the tap opened nothing, and the caller gets null
        // instead of the page itself.
        return top != page ? top : nullptr;
    }
    // A built OTN box's class and title; "" for another page.
    static std::string BuiltClass(CMainPage* box)
    {
        // The first cast that succeeds names the box, so a class derived from another one in this
        // chain has to stand before it.
        return dynamic_cast<COtnPsiResultBox*>(box)      ? "COtnPsiResultBox"
               : dynamic_cast<COtnPsiParamBox*>(box)     ? "COtnPsiParamBox"
               : dynamic_cast<COtnFtflResultBox*>(box)   ? "COtnFtflResultBox"
               : dynamic_cast<COtnFtflParamBox*>(box)    ? "COtnFtflParamBox"
               : dynamic_cast<COtnApsResultBox*>(box)    ? "COtnApsResultBox"
               : dynamic_cast<COtnApsParamBox*>(box)     ? "COtnApsParamBox"
               : dynamic_cast<COtnTcmBeiResultBox*>(box) ? "COtnTcmBeiResultBox"
               : dynamic_cast<COtnSmBeiResultBox*>(box)  ? "COtnSmBeiResultBox"
               : dynamic_cast<COtnPmBeiResultBox*>(box)  ? "COtnPmBeiResultBox"
               : dynamic_cast<COtnTraceResultBox*>(box)  ? "COtnTraceResultBox"
               : dynamic_cast<COtnTraceParamBox*>(box)   ? "COtnTraceParamBox"
                                                         : "";
    }
    static std::string BuiltTitle(CMainPage* box)
    {
        // The casts go to the kinds' common classes, so one branch serves both the result and the
        // parameter box. PSI and FTFL boxes give a title, the other three a byte name.
        const char* t = dynamic_cast<COtnPsiBox*>(box)     ? static_cast<COtnPsiBox*>(box)->getTitle()
                        : dynamic_cast<COtnFtflBox*>(box)  ? static_cast<COtnFtflBox*>(box)->getTitle()
                        : dynamic_cast<COtnApsBox*>(box)   ? static_cast<COtnApsBox*>(box)->getByteName()
                        : dynamic_cast<COtnBeiBox*>(box)   ? static_cast<COtnBeiBox*>(box)->getByteName()
                        : dynamic_cast<COtnTraceBox*>(box) ? static_cast<COtnTraceBox*>(box)->getByteName()
                                                           : nullptr;
        // A std::string must not be built from a null pointer, so a page of another kind, or a box
        // without a title, yields "".
        return t ? t : "";
    }
    static std::string ValueShown(CMainPage* box)
    {
        // Cleared first, so that a caption that is not filled in reads as "". The 16 bytes leave
        // room for the longest value compared here, the nine letters of TCM2-SAPI.
        char text[16] = "";
        box->getChildCaption(51, text, sizeof text);
        return text;
    }

    // These results are neither written nor validated before the table of taps has run, and its
    // receive rows expect "**". Only oh is filled later, for the APS/PCC check.
    CUint8ArrayResult oh{nullptr, nullptr, 64, false};
    CUint8ArrayResult sapi{nullptr, nullptr, 15, false};
    CUint8Result forward{nullptr, nullptr, false};
    std::vector<std::function<void()>> m_restore;
};

TEST_F(OtnTaps, EachRecordKindBecomesItsBoxesArguments)
{
    Open(1);
    Plant(&ppResultOtnOh[0], &oh);
    Plant(&ppResultOtuTtiSapi[0], &sapi);
    Plant(&ppResultOtuFtflForwardInd[0], &forward);
    CUint8MultiArrayParameter txOh(ppParameterManager[0], nullptr, nullptr, 4, 16);
    // The starting value 0xFE is what the PSI parameter box, 44012, must show as "FE".
    CUint8Parameter label(ppParameterManager[0], nullptr, nullptr, 0xFE, 255, 0);
    CUint8Parameter txForward(ppParameterManager[0], nullptr, nullptr, 2, 255, 0);
    CUint8Parameter txBackward(ppParameterManager[0], nullptr, nullptr, 0, 255, 0);
    Plant(&ppParamTxOtnOh[0], &txOh);
    Plant(&ppParamTxOpuLabel[0], &label);
    Plant(&ppParamTxOtuFtflForwardInd[0], &txForward);
    Plant(&ppParamTxOtuFtflBackwardInd[0], &txBackward);
    const struct {
        int page, row, column, box;
        const char* className;
        const char* title;
        int flag;
        const char* value;  // the box's first value field, from the cell's objects
    } cases[] = {
        {42001, 1, 8, 44002, "COtnTraceResultBox", "OTU SM TTI", 0, "**"},
        {42001, 2, 14, 44004, "COtnFtflResultBox", "ODU FTFL", 0, "**"},
        {42001, 4, 5, 44006, "COtnApsResultBox", "ODU APS/PCC", 0, "**"},
        {42001, 2, 7, 44008, "COtnTcmBeiResultBox", "ODU TCM6  BEIi/BIAEi, BDIi & STATi", 0, "**"},
        {42001, 1, 10, 44009, "COtnSmBeiResultBox", "OTU SM BEI/BIAE, BDI & IAE", 0, "**"},
        {42001, 3, 12, 44010, "COtnPmBeiResultBox", "ODU PM BEI, BDI & STAT", 0, "**"},
        {42001, 4, 15, 44011, "COtnPsiResultBox", "OPU PSI", 0, "**"},
        {42002, 4, 5, 44007, "COtnApsParamBox", "ODU APS/PCC", 1, "00"},
        {42002, 4, 15, 44012, "COtnPsiParamBox", "OPU PSI", 0, "FE"},
        {42002, 2, 14, 44005, "COtnFtflParamBox", "ODU FTFL", 0, "10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " " + c.title);
        CMainPage* box = Tap(c.page, c.row, c.column);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(c.box, box->getID());
        EXPECT_EQ(c.className, BuiltClass(box));
        EXPECT_EQ(c.title, BuiltTitle(box));
        EXPECT_EQ(c.value, ValueShown(box));
        // The flag column is compared for the APS/PCC boxes alone: 44006 must be read-only, 44007
        // editable.
        if (auto* aps = dynamic_cast<COtnApsBox*>(box)) {
            EXPECT_EQ(c.flag != 0, aps->isEditable());
        }
        // The size is asserted first because end() - 2 on a shorter list would step before its
        // beginning. Only the top two ids are compared, so pages lying beneath them do not matter.
        const std::vector<int> ids = Ids(m_frame->getPageStack(0));
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ((std::vector<int>{c.page, c.box}), std::vector<int>(ids.end() - 2, ids.end()));
    }
    // The cells' objects reach the boxes: the APS/PCC byte, a TCM level's trace.
    uint8_t bytes[64] = {};
    // The 64 bytes are four rows of 16, counted from zero: row 4, column 5 is 3 * 16 + 4 = 52.
    bytes[52] = 0xC9;
    for (uint32_t i = 0; i < 64; ++i)
        oh.Write(i, bytes[i], 0);
    oh.Validate(0);
    CMainPage* aps = Tap(42001, 4, 5);
    ASSERT_NE(aps, nullptr);
    EXPECT_EQ("C9", ValueShown(aps));
    // The same cell in zero-based row and column. The value differs from the received 0xC9, so a
    // box reading the wrong direction's object would be noticed.
    txOh.Write(3, 4, 0xC4, 0);
    txOh.Commit(0);
    CMainPage* apsTx = Tap(42002, 4, 5);
    ASSERT_NE(apsTx, nullptr);
    EXPECT_EQ("C4", ValueShown(apsTx));
    CUint8ArrayResult tcm2Sapi{nullptr, nullptr, 15, false};
    // Indexes past 8 are held at 9, the literal's terminator, so bytes 9 to 14 become zero and
    // nothing beyond the literal is read.
    for (uint32_t i = 0; i < 15; ++i)
        tcm2Sapi.Write(i, static_cast<uint8_t>("TCM2-SAPI"[i < 9 ? i : 9]), 0);
    tcm2Sapi.Validate(0);
    Plant(&ppResultTcmOtnTtiSapi[1], &tcm2Sapi);  // port 0, level 2
    // Tapped only after planting, so that the page and its box are opened with the new trace in
    // the slot. The title has to name level 2 as well.
    CMainPage* tti = Tap(42001, 3, 4);
    ASSERT_NE(tti, nullptr);
    EXPECT_EQ("COtnTraceResultBox", BuiltClass(tti));
    EXPECT_EQ("ODU TCM2 TTI", BuiltTitle(tti));
    EXPECT_EQ("TCM2-SAPI", ValueShown(tti));
    // The generic boxes.
    CMainPage* analyzer = Tap(42001, 1, 11);
    ASSERT_NE(analyzer, nullptr);
    EXPECT_EQ(44000, analyzer->getID());
    EXPECT_NE(nullptr, dynamic_cast<COverheadMultiResultMsgBox*>(analyzer));
    // The same cell as on the analyzer page, row 1, column 11, must here give the parameter box
    // instead of the result box.
    CMainPage* generator = Tap(42002, 1, 11);
    ASSERT_NE(generator, nullptr);
    EXPECT_EQ(44001, generator->getID());
    EXPECT_NE(nullptr, dynamic_cast<COverheadMultiParamMsgBox*>(generator));
    // A generated byte opens nothing.
    EXPECT_EQ(nullptr, Tap(42002, 1, 7));
}

}  // namespace
