// The E1 Frame Words page: the RX and TX tabs offered by the framing of each
// side; a received Sa word as eight binary digits, "*" while not known; a
// typed Sa word written in one transaction, a refused one recovered with
// the old word shown again.
#include "module-ui/tools/pdh/CE1FramedPage.h"
#include "module-ui/tools/pdh/tests/support/PdhPagesTest.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/widgets/CGuiEditParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiResult.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace pdhpagestest;

namespace {

// Lists the titles in index order, skipping entries that are null or not valid at the moment of
// the call. With only TX framed the result is {"TX"}, although that tab's index is 1.
std::vector<std::string> Offered(const CE1FramedTab& tabs)
{
    std::vector<std::string> titles;
    for (int i = 0; i < CE1FramedTab::TABS; ++i)
        if (CTabSheetTabCtrl::CTabParameter* e = tabs.getEntry(i))
            if (e->isValid())
                titles.push_back(e->getName());
    return titles;
}

// A null window yields an empty string, so a missing edit fails the comparison instead of crashing
// the test.
std::string Caption(CWnd* w)
{
    char buf[64] = {};
    if (w)
        w->getCaption(buf, sizeof buf);
    return buf;
}

// The tests reach a port's flags and parameters through Port() and the widgets through a tab's
// sheet. Show gives such a sheet a window directly, without opening the whole page.
class FramedPage : public PdhPages {
protected:
    SPortObjects& Port(int port = 0) { return (*m_board)[port]; }
    // A grid's window as the tab control gives the shown sheet one.
    void Show(CGuiTabSheet* grid)
    {
        ASSERT_EQ(1, grid->createWindow(0, 0, 600, 300, CE1FramedTab::SHEET_ID, m_frame, WS_VISIBLE, 0));
        Pump();
    }
    // Types the text into the row's edit as the keyboard's apply leaves it.
    static void Type(CGuiEditParameter* w, const char* text)
    {
        // The caption is set first and the change notice sent by hand after it, with the row's own
        // control id. The pump then lets the row refresh, so a caption read afterwards shows what
        // the row made of the text.
        w->getEdit()->setCaption(text);
        w->onCommand(static_cast<unsigned>(w->getControlId()), EDITN_CHANGED, nullptr);
        kit_test_pump();
    }
};

TEST_F(FramedPage, EachTabIsOfferedWhileItsSideIsFramed)
{
    const struct {
        bool rx, tx;
        std::vector<std::string> tabs;
    } cases[] = {{true, true, {"RX", "TX"}}, {true, false, {"RX"}}, {false, true, {"TX"}}, {false, false, {}}};
    for (int port : {0, 1}) {
        // One page per port serves all four cases, so the tabs must follow flags that change after
        // the page was built.
        CE1FramedPage page(port);
        EXPECT_STREQ(page.getPageTitle(), ">Home>PDH Tools>E1 Framed");
        EXPECT_EQ(page.isWithToolBox(), 1);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(port) + (c.rx ? " rx" : "") + (c.tx ? " tx" : ""));
            Set(Port(port).rxFramed.get(), c.rx);
            Set(Port(port).txFramed.get(), c.tx);
            EXPECT_EQ(Offered(*page.getTabs()), c.tabs);
        }
        // The other port's framing is not this page's.
        Set(Port(port).rxFramed.get(), false);
        // The last case left both flags of this port false, so a tab offered now could come only
        // from the other port's flag.
        Set(Port(1 - port).rxFramed.get(), true);
        EXPECT_TRUE(Offered(*page.getTabs()).empty());
        Set(Port(1 - port).rxFramed.get(), false);
    }
}

TEST_F(FramedPage, AReceivedSaWordShowsItsEightBitsAndStarWhileNotKnown)
{
    CE1FramedTab tabs(1);
    auto* grid = dynamic_cast<CE1FramedResults*>(tabs.getEntry(0)->getTabSheet());
    ASSERT_NE(grid, nullptr);
    const char* const labels[] = {"SA4", "SA5", "SA6", "SA7", "SA8"};
    // The highest bit comes first and leading zeros are kept. 0x0E settles the order: it must read
    // 00001110, whereas 0x55 reversed would read 10101010 and 0x81 looks the same both ways.
    const uint8_t words[] = {0x55, 0x00, 0xFF, 0x81, 0x0E};
    const char* const shown[] = {"01010101", "00000000", "11111111", "10000001", "00001110"};
    Fill(Port(1).saBits.get(), std::vector<uint8_t>(words, words + 5));
    Show(grid);
    Ticks(50);
    for (int i = 0; i < CE1FramedResults::ROWS; ++i) {
        SCOPED_TRACE(labels[i]);
        auto* row = dynamic_cast<CGuiResult*>(grid->getRow(i));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->getName(), labels[i]);
        EXPECT_STREQ(row->getText(), shown[i]);
    }
    // The five words share one result and so one validity: a single Invalidate must turn all rows
    // to "*".
    Port(1).saBits->Invalidate(0);
    Ticks(50);
    for (int i = 0; i < CE1FramedResults::ROWS; ++i)
        EXPECT_STREQ(static_cast<CGuiResult*>(grid->getRow(i))->getText(), "*") << labels[i];
    grid->destroyWindow(0);

    // A result of three words: the rows beyond its end show "*".
    CResultManager results;
    CUint8ArrayResult three(&results, nullptr, 3, false);
    Fill(&three, {0x01, 0x02, 0x03});
    CUint8ArrayResult* saved = ppResult2MSaBits[1];
    // The short result is swapped into the global table before the grid is built, and the old
    // pointer is put back only after the inner scope has ended, so no grid is left with a pointer
    // to the local object.
    ppResult2MSaBits[1] = &three;
    {
        CE1FramedResults shorter(1);
        Show(&shorter);
        Ticks(50);
        // Indices 0 to 2 exist in the result; rows 3 and 4 must notice that they lie past its end
        // and not read there.
        const char* const expected[] = {"00000001", "00000010", "00000011", "*", "*"};
        for (int i = 0; i < CE1FramedResults::ROWS; ++i)
            EXPECT_STREQ(static_cast<CGuiResult*>(shorter.getRow(i))->getText(), expected[i]) << labels[i];
        shorter.destroyWindow(0);
    }
    ppResult2MSaBits[1] = saved;
}

// The rows are handled one after the other, each through a write that is accepted and then one
// that is refused, with the parameter and the edit compared after both.
TEST_F(FramedPage, ATypedSaWordIsWrittenInOneTransactionAndARefusedOneRecovered)
{
    CE1FramedTab tabs(0);
    auto* grid = dynamic_cast<CE1FramedSetup*>(tabs.getEntry(1)->getTabSheet());
    ASSERT_NE(grid, nullptr);
    Show(grid);
    const char* const labels[] = {"SA4", "SA5", "SA6", "SA7", "SA8"};
    for (int i = 0; i < CE1FramedSetup::ROWS; ++i) {
        SCOPED_TRACE(labels[i]);
        auto* row = dynamic_cast<CGuiBinaryUint8Parameter*>(grid->getRow(i));
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->getName(), labels[i]);
        EXPECT_EQ(Caption(row->getEdit()), "11111111");

        // The watch counts the votes on this row's parameter and can refuse them. It lives for one
        // pass of the loop, so the count starts afresh for each row.
        CVoteWatch watch(Port().txSa[i].get());
        Type(row, "00110011");
        // 00110011 is 32 + 16 + 2 + 1 = 51, or 0x33.
        EXPECT_EQ(Port().txSa[i]->Read(0), 0x33);
        EXPECT_EQ(watch.votes, 1) << "one transaction";
        EXPECT_EQ(Caption(row->getEdit()), "00110011");

        // From here the watch turns the change down: 01000000 must reach neither the parameter nor
        // stay in the edit.
        watch.refuse = true;
        Type(row, "01000000");
        EXPECT_EQ(Port().txSa[i]->Read(0), 0x33) << "recovered";
        EXPECT_EQ(Caption(row->getEdit()), "00110011") << "the old word again";
        // Rows after i have not been typed into yet and must still hold 255; earlier ones already
        // hold 0x33, so the check starts at i + 1.
        for (int other = i + 1; other < 5; ++other)
            EXPECT_EQ(Port().txSa[other]->Read(0), 255) << "Sa" << other + 4 << " untouched";
    }
    grid->destroyWindow(0);
}

}  // namespace
