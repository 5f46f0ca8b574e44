// The graph tab on the kit's memory screen with layer flags of the test's
// own: its 36 pages' titles in the SDH and the SONET naming and their event
// ids, a page for every table row whose condition the engine holds, the
// port's event store behind every sheet, bins that take only the count
// events of the page's id, a store cleared and refilled between two ticks
// that starts the bins again, and no refresh passed down.
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/results/analysis/CHistogramTab.h"
#include "module-ui/results/analysis/tests/support/AnalysisTest.h"
#include "module-ui/widgets/CHistogramSheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace analysistest;

class HistogramTab : public AnalysisFrame {
protected:
    // The flags the tab reads have to be set before this is called, since the tab is built here.
    // The caller owns the tab, and a local one goes at the end of the test body, before TearDown
    // closes the frame it stands in.
    std::unique_ptr<CHistogramTab> Shown()
    {
        std::unique_ptr<CHistogramTab> tab(new CHistogramTab(kPort));
        // An ASSERT returns nothing and so cannot stand in a function with a result; a failed
        // window is reported here and the test runs on.
        EXPECT_EQ(1, tab->createWindow(0, 0, 600, 400, 205, m_frame, WS_VISIBLE, 0));
        pump();
        return tab;
    }
    std::vector<int> OfferedBy(CHistogramTab* tab)
    {
        return Offered([tab](int i) { return tab->getPage(i); }, CHistogramTab::PAGES);
    }

    // As a member this exists before SetUp and each test body, so every tab finds its conditions
    // in place. All flags start false. The first one picks the naming and offers no page; the
    // other nineteen are page conditions.
    CFlags m_flags{ppParamSonetMode,  ppParamRxOtnLine,    ppParamRxSdhStm0,   ppParamRxSdhContains, ppParamRxSdhLp,
                   ppParamRx140mLine, ppParamRx140MFramed, ppParamRx34mLine,   ppParamRx34MFramed,   ppParamRx8MFramed,
                   ppParamRx2mLine,   ppParamRx2MFramed,   ppParamRx2MCrc,     ppParamRx45mLine,     ppParamRx45MFramed,
                   ppParamRx45MCBit,  ppParamRx1m5Line,    ppParamRx1M5Framed, ppParamRx1M5Crc,      ppParamRxPrbsEn};
};

TEST_F(HistogramTab, TheThirtySixTitlesInBothNamingsAndTheirEventIds)
{
    struct SPage {
        const char* sdh;
        const char* sonet;
        int id;
    };
    // The row number is the page number. Six rows share the title "Code" and id 101 (8, 17, 19,
    // 22, 26 and 32), so only the position tells them apart. The two namings differ on pages 10 to
    // 16 alone.
    const SPage pages[CHistogramTab::PAGES] = {
        {"OTU FAS", "OTU FAS", 1309}, {"OTU MFAS", "OTU MFAS", 1310}, {"OTU BIP", "OTU BIP", 1311},
        {"OTU BEI", "OTU BEI", 1312}, {"COR FEC", "COR FEC", 1313},   {"UNCOR FEC", "UNCOR FEC", 1314},
        {"ODU BIP", "ODU BIP", 1320}, {"ODU BEI", "ODU BEI", 1321},   {"Code", "Code", 101},
        {"FAS", "FAS", 205},          {"B1", "S-BIP", 206},           {"B2", "L-BIP", 207},
        {"MS-REI", "REI-L", 208},     {"B3", "P-BIP", 306},           {"HP-REI", "REI-P", 307},
        {"LP-BIP", "V-BIP", 408},     {"LP-REI", "REI-V", 409},       {"Code", "Code", 101},
        {"E4 FAS", "E4 FAS", 503},    {"Code", "Code", 101},          {"E3 FAS", "E3 FAS", 603},
        {"E2 FAS", "E2 FAS", 1103},   {"Code", "Code", 101},          {"E1 FAS", "E1 FAS", 704},
        {"E1 CRC", "E1 CRC", 705},    {"E1 REI", "E1 REI", 706},      {"Code", "Code", 101},
        {"DS3 FAS", "DS3 FAS", 906},  {"DS3 MFAS", "DS3 MFAS", 905},  {"DS3 CPAR", "DS3 CPAR", 907},
        {"DS3 PAR", "DS3 PAR", 908},  {"DS3 REI", "DS3 REI", 909},    {"Code", "Code", 101},
        {"DS1 FAS", "DS1 FAS", 1004}, {"DS1 CRC", "DS1 CRC", 1005},   {"Bit", "Bit", 801},
    };
    for (bool sonet : {false, true}) {
        m_flags.SetAll(true);
        // SetAll has just raised the naming flag together with the conditions, so it gets its own
        // value afterwards.
        ASSERT_TRUE(m_flags.Set(ppParamSonetMode, sonet));
        // No window is made: sheets, titles and ids are there once the constructor is done.
        CHistogramTab tab(kPort);
        for (int i = 0; i < CHistogramTab::PAGES; ++i) {
            SCOPED_TRACE(testing::Message() << (sonet ? "SONET" : "SDH") << " page " << i);
            ASSERT_NE(nullptr, tab.getSheet(i));
            EXPECT_EQ(sonet ? pages[i].sonet : pages[i].sdh, std::string(tab.getPageTitle(i)));
            EXPECT_EQ(pages[i].id, tab.getPageEventId(i));
        }
        // The naming is the one at construction.
        ASSERT_TRUE(m_flags.Set(ppParamSonetMode, !sonet));
        // Page 10 is one whose two names differ, so a title looked up anew after the flip would
        // show here.
        EXPECT_EQ(sonet ? "S-BIP" : "B1", std::string(tab.getPageTitle(10)));
    }
}

TEST_F(HistogramTab, EachConditionOffersItsOwnPagesInTableOrder)
{
    struct SCase {
        CBoolParameter** flag;
        std::vector<int> offered;
    };
    // Pages of one condition need not be neighbours: the framed 45M flag gives 27, 28 and 30, the
    // C-bit flag 29 and 31 in between.
    const SCase cases[] = {
        {ppParamRxOtnLine, {0, 1, 2, 3, 4, 5, 6, 7}},
        {ppParamRxSdhStm0, {8}},
        {ppParamRxSdhContains, {9, 10, 11, 12, 13, 14}},
        {ppParamRxSdhLp, {15, 16}},
        {ppParamRx140mLine, {17}},
        {ppParamRx140MFramed, {18}},
        {ppParamRx34mLine, {19}},
        {ppParamRx34MFramed, {20}},
        {ppParamRx8MFramed, {21}},
        {ppParamRx2mLine, {22}},
        {ppParamRx2MFramed, {23}},
        {ppParamRx2MCrc, {24, 25}},
        {ppParamRx45mLine, {26}},
        {ppParamRx45MFramed, {27, 28, 30}},
        {ppParamRx45MCBit, {29, 31}},
        {ppParamRx1m5Line, {32}},
        {ppParamRx1M5Framed, {33}},
        {ppParamRx1M5Crc, {34}},
        {ppParamRxPrbsEn, {35}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "flag of page " << c.offered.front());
        // The flags outlive a round of the loop, so the one of the round before is dropped first.
        m_flags.SetAll(false);
        ASSERT_TRUE(m_flags.Set(c.flag, true));
        auto tab = Shown();
        EXPECT_EQ(c.offered, OfferedBy(tab.get()));
        EXPECT_EQ(static_cast<int>(c.offered.size()), SelectorCount(tab.get()));
        EXPECT_EQ(c.offered.front(), tab->getCurrentIndex());
        // The sheet's id does not follow the table index: page 35 offered alone has the same id as
        // page 0 offered first.
        EXPECT_EQ(CHistogramTab::ID_BASE + 1, tab->getSheet(c.offered.front())->getID());
    }
    m_flags.SetAll(false);
    auto none = Shown();
    EXPECT_TRUE(OfferedBy(none.get()).empty());
    // With nothing offered there is no current page, and the index is -1 and not 0.
    EXPECT_EQ(-1, none->getCurrentIndex());
}

TEST_F(HistogramTab, ACountOfThePagesIdFillsItsBinAndNothingElseDoes)
{
    ASSERT_TRUE(m_flags.Set(ppParamRx2MCrc, true));
    begin();
    auto tab = Shown();
    // The CRC flag offers 24 and 25, and the first of them is the one shown.
    ASSERT_EQ(24, tab->getCurrentIndex());
    CHistogramSheet* crc = tab->getSheet(24);
    ASSERT_NE(nullptr, crc);
    // Bins of 18000 ticks (30 min) from the start.
    add({new CUint32Event(705, 10, 3), new CUint32Event(704, 20, 50), new CEventAlarm(705, 30, 40),
         new CEventStartStop(705, 100, true), new CUint32Event(705, 17990, 4), new CUint32Event(705, 18000, 9),
         new CUint32Event(706, 18010, 70), new CUint32Event(705, 2 * 18000 + 5, 1)});
    tick();
    // 3 at tick 10 and 4 at tick 17990 make 7. The 50 belong to id 704, and the alarm and the
    // start/stop event carry 705 but are no counts. Tick 18000 opens bin 1 (18000 / 18000 = 1),
    // and tick 36005 falls in bin 2.
    EXPECT_EQ(7u, crc->getBin(0));
    EXPECT_EQ(9u, crc->getBin(1));
    EXPECT_EQ(1u, crc->getBin(2));
    for (int bin = 3; bin < CHistogramSheet::BINS; ++bin)
        EXPECT_EQ(0u, crc->getBin(bin)) << bin;
    // The REI page, once shown, reads the same store for its own id.
    tab->onCommand(25, 0x2003, nullptr);
    pump();
    ASSERT_EQ(25, tab->getCurrentIndex());
    tick();
    EXPECT_EQ(0u, tab->getSheet(25)->getBin(0));
    // The 70 of id 706 at tick 18010 land in bin 1. They were in the store before this page was
    // shown, so it has to read back to the start.
    EXPECT_EQ(70u, tab->getSheet(25)->getBin(1));
}

TEST_F(HistogramTab, AStoreClearedAndRefilledBetweenTwoTicksStartsTheBinsAgain)
{
    ASSERT_TRUE(m_flags.Set(ppParamRxPrbsEn, true));
    begin();
    auto tab = Shown();
    CHistogramSheet* bit = tab->getSheet(35);
    ASSERT_NE(nullptr, bit);
    add({new CUint32Event(801, 10, 5), new CUint32Event(801, 20, 5)});
    tick();
    ASSERT_EQ(10u, bit->getBin(0));
    // A new measurement: more events than before, all before the next tick.
    begin();
    add({new CUint32Event(801, 10, 1), new CUint32Event(801, 20, 1), new CUint32Event(801, 30, 1),
         new CUint32Event(801, 40, 1)});
    tick();
    // With the start event the first run logs three events and the second five, so a look at
    // whether the number shrank would miss the new run. Going on from the old place would give 10
    // + 2 = 12, adding all to the old bins 14; only a fresh start gives 4.
    EXPECT_EQ(4u, bit->getBin(0));
    // Nothing was added since the last tick, so a sheet that read the store from the front again
    // without emptying its bins would show 8.
    tick();
    EXPECT_EQ(4u, bit->getBin(0)) << "and counts nothing twice";
}

TEST_F(HistogramTab, RefreshIsNotPassedDownAndEveryPageIsItsSheet)
{
    m_flags.SetAll(true);
    auto tab = Shown();
    EXPECT_TRUE(tab->CanFocus());
    tab->updateData();
    for (int i = 0; i < CHistogramTab::PAGES; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(nullptr, tab->getPage(i));
        EXPECT_EQ(tab->getSheet(i), tab->getPage(i)->getTabSheet());
    }
    // An index just outside either end of the table gives null, so callers can probe without
    // checking the range.
    EXPECT_EQ(nullptr, tab->getPage(-1));
    EXPECT_EQ(nullptr, tab->getPage(CHistogramTab::PAGES));
}

}  // namespace
