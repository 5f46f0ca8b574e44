// The module's page factory and per-port page stacks: each id's class and
// arguments, the blocks the boxes need, the edition's home page, the log
// lines; the stacks of the dual mode, switches, opening on the stack that is
// not shown, a full stack.

#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "gui/framework/CMenuEntry.h"
#include "module-ui/aux-pages/CApsSetup.h"
#include "module-ui/aux-pages/CApsTimingSheet.h"
#include "module-ui/aux-pages/CProfileSheet.h"
#include "module-ui/aux-pages/CPulseSheet.h"
#include "module-ui/aux-pages/CRtdPage.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/CInjSetup.h"
#include "module-ui/shell/BrennPageBlocks.h"
#include "module-ui/shell/BrennPageRows.h"
#include "module-ui/shell/tests/support/ShellFrame.h"
#include "module-ui/tools/otn/COtnTcmSetup.h"
#include "module-ui/tools/otn/COtnTraceBoxes.h"
#include "module-ui/tools/otn/COtnTraceSetup.h"
#include "module-ui/tools/overhead/CC2MsgBox.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/tools/overhead/TOhAlyTab.h"
#include "module-ui/tools/pdh/BrennToolsMenus.h"
#include "module-ui/tools/pdh/CVfSetup.h"
#include "module-ui/tools/sdh/BrennSdhToolsMenus.h"
#include "module-ui/tools/sdh/CTribScanPage.h"
#include "module-ui/wexa/CBrennWexaResultsPage.h"
#include "module-ui/wexa/CBrennWexaSetupPage.h"
#include "module-ui/wexa/CDs1MultiBertResults.h"
#include "module-ui/wexa/CWexaDs3Loop.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/widgets/CConfigPage.h"
#include "module-ui/widgets/COverheadBox.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <typeinfo>

namespace {

using shelltest::CPlantedBool;

// Pages are reached in two ways here. Make asks the frame's factory directly and the test owns the
// result, so no stack is touched; gotoPage, Go and inactiveStackGotoPage put the page on one of
// the frame's stacks, where the frame keeps it. Open sets the frame up: Open(1) gives one stack,
// Open(2) one for each port. Ports count from 0 and stacks from 1, so port 1 belongs to stack 2,
// while stack 0 stands for the one being shown.
class Pages : public shelltest::ShellFrame {
protected:
    // The factory's page for the port without showing it; null when none.
    std::unique_ptr<CMainPage> Make(int pageId, int port = 0, void* block = nullptr)
    {
        // The factory takes the port first and Make takes the id first; both are ints, so a swap
        // would still compile. The returned pointer owns the page, so a raw pointer cast from it
        // is good only while the unique_ptr holds that page.
        return std::unique_ptr<CMainPage>(m_frame->allocMainPage_port(port, pageId, block));
    }
    // The cast gives null for a page of another class and also for no page at all. A null result
    // therefore shows that a real page was built only once the page itself has been checked.
    static const CBrennPlaceholderPage* Placeholder(const std::unique_ptr<CMainPage>& page)
    {
        return dynamic_cast<const CBrennPlaceholderPage*>(page.get());
    }
};

TEST_F(Pages, TheLoopAndMultiBertResultsPagesAreMadeForThePort)
{
    Open(1);
    // Port 1 is asked for although Open(1) gives a single stack: the port is just an argument of
    // the factory, and a page made this way goes on no stack.
    for (int port : {0, 1}) {
        SCOPED_TRACE("port " + std::to_string(port));
        auto ds3 = Make(41422, port);
        auto* loop = dynamic_cast<CWexaDs3Loop*>(ds3.get());
        ASSERT_NE(loop, nullptr);
        EXPECT_EQ(loop->getPort(), port);
        auto bert = Make(41416, port);
        auto* results = dynamic_cast<CDs1MultiBertResults*>(bert.get());
        ASSERT_NE(results, nullptr);
        EXPECT_EQ(results->getPort(), port);
        EXPECT_EQ(Placeholder(ds3), nullptr);
        EXPECT_EQ(Placeholder(bert), nullptr);
    }
}

TEST_F(Pages, TheEditionsResultsPagesAreMadeForThePortWithTheLedMenu)
{
    Open(1);
    // A type_info cannot be copied, so the case holds a reference; the objects that typeid names
    // last until the program ends.
    struct SCase {
        int id;
        const std::type_info& type;
        const char* name;
    };
    const SCase cases[] = {
        {41163, typeid(CBrennWexaDs1ResultsPage), "DS1"},
        {41166, typeid(CBrennWexaDs1MonitorResultsPage), "DS1 Monitor"},
        {41167, typeid(CBrennWexaDs1QuickBertResultsPage), "DS1 BERT"},
        {41173, typeid(CBrennWexaDs3ResultsPage), "DS3"},
        {41175, typeid(CBrennWexaDs3MonitorResultsPage), "DS3 Monitor"},
        {41176, typeid(CBrennWexaDs3QuickBertResultsPage), "DS3 BERT"},
        {41183, typeid(CBrennWexaSonetResultsPage), "SONET"},
        {41185, typeid(CBrennWexaSts1MonitorResultsPage), "STS-1 Monitor"},
        {41186, typeid(CBrennWexaSonetQuickBertResultsPage), "SONET BERT"},
    };
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(menu, nullptr);
    for (int port : {0, 1})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            // Clears the active menu before each page. Otherwise the 30201 left by the previous
            // case would satisfy the check at the end even if this page set no menu.
            menu->setActiveMenu(-1, 0);
            auto page = Make(c.id, port);
            ASSERT_NE(page, nullptr);
            // Taking typeid of a reference to a polymorphic object gives the class it was built
            // as. The match is exact, so a base or a derived class of the expected one fails,
            // which a dynamic_cast would not notice for a derived class.
            const CMainPage& made = *page;
            EXPECT_EQ(typeid(made), c.type);
            EXPECT_STREQ(page->getName(), c.name);
            auto* results = dynamic_cast<CWexaFamilyResultsPage*>(page.get());
            ASSERT_NE(results, nullptr);
            EXPECT_EQ(results->getTabs()->getPort(), port);
            // Starts at -1 so that a call that writes nothing cannot pass for the expected menu.
            int active = -1;
            menu->getActiveMenu(&active);
            EXPECT_EQ(active, 30201) << "the LED menu";
        }
}

TEST_F(Pages, TheEditionsSetupPagesAreMadeForThePortWithTheLedMenu)
{
    Open(1);
    struct SCase {
        int id;
        const std::type_info& type;
    };
    // Each class listed here has to derive from CBrennWexaSetupPage, because the port is read
    // below through a static cast to it.
    const SCase cases[] = {
        {41161, typeid(CBrennWexaDs1SetupPage)},
        {41171, typeid(CBrennWexaDs3SetupPage)},
        {41181, typeid(CBrennWexaSonetSetupPage)},
    };
    CMenuEntry* menu = m_frame->getMenuEntry();
    ASSERT_NE(menu, nullptr);
    for (int port : {0, 1})
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            menu->setActiveMenu(-1, 0);
            auto page = Make(c.id, port);
            ASSERT_NE(page, nullptr);
            const CMainPage& made = *page;
            EXPECT_EQ(typeid(made), c.type);
            EXPECT_STREQ(page->getName(), "Setup");
            EXPECT_EQ(static_cast<CBrennWexaSetupPage*>(page.get())->getPort(), port);
            int active = -1;
            menu->getActiveMenu(&active);
            EXPECT_EQ(active, 30201) << "the LED menu";
        }
}

TEST_F(Pages, TheOverheadPagesAreMadeAsAnalyserAndGenerator)
{
    Open(1);
    for (int port : {0, 1})
        for (int id : {41201, 41202}) {
            SCOPED_TRACE(std::to_string(id) + " port " + std::to_string(port));
            auto page = Make(id, port);
            const auto* made = dynamic_cast<const TOhAlyTab*>(page.get());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getPort(), port);
            // One class serves both ids and the id alone picks the role: 41201 must be analyser
            // and not generator, 41202 the reverse. Testing both flags for both ids catches a page
            // that claims both roles or neither.
            EXPECT_EQ(made->isAnalyser(), id == 41201);
            EXPECT_EQ(made->isGenerator(), id == 41202);
        }
}

TEST_F(Pages, TheOtnTraceAndTcmPagesAreMadeForEachPort)
{
    Open(1);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto trace = Make(42004, port);
        EXPECT_NE(dynamic_cast<const COtnTraceSetup*>(trace.get()), nullptr);
        auto tcm = Make(42008, port);
        EXPECT_NE(dynamic_cast<const COtnTcmSetup*>(tcm.get()), nullptr);
    }
}

TEST_F(Pages, TheE1ApsPageIsMadeForEachPort)
{
    Open(1);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto page = Make(41302, port);
        const auto* made = dynamic_cast<const CApsSetup*>(page.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->getPort(), port);
        // The page and the sheet inside it each report a port, so both are compared: a page that
        // knew its port but did not hand it on to the sheet would fail here.
        ASSERT_NE(made->getSheet(), nullptr);
        EXPECT_EQ(made->getSheet()->getPort(), port);
    }
}

TEST_F(Pages, TheVfPageIsMadeInItsFormForThePort)
{
    Open(1);
    for (int port : {0, 1})
        for (int id : {41309, 41409}) {
            SCOPED_TRACE(std::to_string(id) + " port " + std::to_string(port));
            auto page = Make(id, port);
            const auto* made = dynamic_cast<const CVfSetup*>(page.get());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getPort(), port);
            // The right side is the expected form: true for 41309, false for 41409, so the second
            // id must give a page that is not E1.
            EXPECT_EQ(made->isE1(), id == 41309);
        }
}

TEST_F(Pages, TheRoundTripDelayPageIsMadeForEachMenuAndPort)
{
    Open(1);
    // All three ids give the same class; what tells the pages apart is the position, which the
    // factory has to derive from the id.
    const struct {
        int id;
        eRtdPagePosition position;
    } cases[] = {{41305, kRtdPdhTools}, {41405, kRtdDs13Tools}, {41209, kRtdSdhTools}};
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            auto page = Make(c.id, port);
            const auto* made = dynamic_cast<const CRtdPage*>(page.get());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getPort(), port);
            EXPECT_EQ(made->getPosition(), c.position);
        }
}

TEST_F(Pages, ThePulseMaskPageIsMadeWithItsTypeForEachPort)
{
    Open(1);
    // The type does not follow the order of the ids: 41404 is type 2 and 41401 is type 3. It has
    // to be looked up for each id and cannot be computed from it.
    const struct {
        int id, type;
    } cases[] = {{41301, 0}, {41304, 1}, {41404, 2}, {41401, 3}};
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            auto page = Make(c.id, port);
            auto* made = dynamic_cast<CPulseSheet*>(page.get());
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(made->getPortID(), port);
            EXPECT_EQ(made->getType(), c.type);
        }
}

TEST_F(Pages, ToolsMenusAreMadeWithTheirNameAndPort)
{
    Open(1);
    // The name and the exact class are compared together, so two menus with their rows mixed up
    // fail on both. Each class must derive from CBrennToolsMenu, through which the port is read
    // below.
    const struct {
        int id;
        const char* name;
        const std::type_info& type;
    } cases[] = {
        {41114, "home pdh tools", typeid(CBrennPdhTools)},
        {41116, "home ds1/3 tools", typeid(CBrennDs13Tools)},
        {41308, "PDH Tools>Jitter/Wander", typeid(CBrennPdhJitWanTools)},
        {41408, "DS1/3 Tools>Jitter/Wander", typeid(CBrennDs13JitWanTools)},
    };
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            auto page = Make(c.id, port);
            ASSERT_NE(page, nullptr);
            const CMainPage& made = *page;
            EXPECT_EQ(typeid(made), c.type);
            EXPECT_STREQ(page->getName(), c.name);
            EXPECT_EQ(static_cast<CBrennToolsMenu&>(*page).getPort(), port);
        }
}

TEST_F(Pages, SdhMenusAreMadeWithTheirNameAndPort)
{
    Open(1);
    // These menus have a base of their own, CBrennSdhMenu, and not the CBrennToolsMenu of the test
    // before, so the cast that reads the port differs.
    const struct {
        int id;
        const char* name;
        const std::type_info& type;
    } cases[] = {
        {41112, "SDH/SONET Tools", typeid(CBrennSdhTools)},
        {41210, "SDH/SONET Tools>Jitter/Wander", typeid(CBrennSdhJitWanTools)},
    };
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            auto page = Make(c.id, port);
            ASSERT_NE(page, nullptr);
            const CMainPage& made = *page;
            EXPECT_EQ(typeid(made), c.type);
            EXPECT_STREQ(page->getName(), c.name);
            EXPECT_EQ(static_cast<CBrennSdhMenu&>(*page).getPort(), port);
        }
}

TEST_F(Pages, EveryRowIsBuiltThroughItsMakerAndEachIdHasOneRow)
{
    Open(1);
    // The ids of the page factory's tables: top level and customer edition,
    // signal-setup sheets, tools pages, and the boxes opened with a block.
    std::set<int> expected = {41101, 31005, 41157, 41103, 41111, 41112, 41113, 41114, 41115, 41116, 41117,
                              41118, 41151, 41161, 41166, 41167, 41163, 41162, 41164, 41153, 41171, 41175,
                              41176, 41173, 41172, 41155, 41181, 41185, 41186, 41183, 41182, 41421, 41422};
    // Each number starts a group of three ids: 41501 adds 41501, 41502 and 41503, which are the Tx
    // sheet, the Rx sheet and the one for both. The groups at 41541 and 41544 touch but do not
    // overlap.
    for (int first : {41501, 41511, 41521, 41531, 41541, 41544})
        for (int id = first; id < first + 3; ++id)
            expected.insert(id);
    // A page added to or taken out of the factory's table must be changed here as well, because
    // the two sets of ids are compared for equality at the end.
    for (int id : {41306, 41303, 41309, 41409, 41415, 41416, 41305, 41405, 41209, 41301, 41304, 41404,
                   41401, 41302, 41310, 41214, 41314, 41414, 41213, 41313, 41413, 41211, 41311, 41411,
                   41212, 41312, 41412, 41308, 41408, 41210, 41406, 41402, 41403, 41206, 41208, 41207,
                   41205, 41204, 41203, 41201, 41202, 42001, 42002, 42005, 42004, 42008})
        expected.insert(id);
    for (int id = 41901; id <= 41910; ++id)
        expected.insert(id);
    for (int id = 44000; id <= 44012; ++id)
        expected.insert(id);

    // The edition is set by a free function and not through the frame, so the test names the one
    // it needs instead of relying on the one in force. It decides which page the home id gives
    // when the factory is asked below.
    BrennSetWexaEdition(false);
    // The sequence block holds the address of this variable, so the variable has to live as long
    // as the block and the pages made from it.
    int32_t flag = 0;
    const SBrennSeqPageParam seq{&flag, 0};
    const SBrennByteBoxParam byteBox{"C2 byte", "", nullptr, 0, 0, 0, false};
    const SBrennOtnBoxParam otnBox{"OTN box", {0, 0, 0, 0}, false};
    const SOverheadResultByte resultByte{"J0", 3, nullptr, 7};
    const SOverheadParamByte paramByte{"C2", 0, nullptr, 1, 2, true};
    size_t count = 0;
    const brennpages::SRow* rows = brennpages::rows(&count);
    ASSERT_NE(rows, nullptr);
    // Counts the rows for each id instead of collecting the ids in a set, since a set would
    // silently swallow a second row with the same id.
    std::map<int, int> rowsOf;  // id: the rows that name it
    for (size_t i = 0; i < count; ++i) {
        const brennpages::SRow& row = rows[i];
        SCOPED_TRACE(row.id);
        ++rowsOf[row.id];
        // The row's args value says which record its maker reads, and the init and exit kinds
        // share one. The innermost branch is cast to const void* so that the pointers of different
        // types have a common type. A new kind that needs a record must be added to this chain, or
        // its maker is handed null.
        const void* block = row.args == brennpages::kInit || row.args == brennpages::kExit ? &seq
                            : row.args == brennpages::kByteBox                             ? &byteBox
                            : row.args == brennpages::kOtnBox                              ? &otnBox
                            : row.args == brennpages::kResultByte                          ? &resultByte
                            : row.args == brennpages::kParamByte ? static_cast<const void*>(&paramByte)
                                                                 : nullptr;
        SBrennPageArgs args;
        args.name = row.text;
        // Calls the row's maker directly, without the factory's lookup by id, so a row is
        // exercised even if another row would be found first for the same id.
        std::unique_ptr<CMainPage> made(row.make(brennpages::SCall{*m_frame, row, args, block}));
        ASSERT_NE(made, nullptr) << "the row's maker builds its page";
        const CBrennPlaceholderPage* p = dynamic_cast<const CBrennPlaceholderPage*>(made.get());
        // Works in both directions: a row that uses the placeholder maker must give a placeholder,
        // and a row with any other maker must not.
        EXPECT_EQ(p != nullptr, row.make == brennpages::placeholder);
        if (p) {
            EXPECT_EQ(p->className(), row.className);
            EXPECT_EQ(p->pageId(), row.id);
        }
        // The factory reaches this row for the id: the same page.
        if (!block) {
            // Only rows without a block come here, because Make passes a null block and the boxes
            // are not made without theirs. If another row were found first for the id, the two
            // classes could differ.
            auto asked = Make(row.id);
            ASSERT_NE(asked, nullptr);
            const CMainPage& madePage = *made;
            const CMainPage& askedPage = *asked;
            EXPECT_EQ(typeid(madePage), typeid(askedPage));
        }
    }
    std::set<int> ids;
    for (const auto& [id, n] : rowsOf) {
        EXPECT_EQ(n, 1) << id << " in " << n << " rows: the later ones are never built";
        ids.insert(id);
    }
    // Set equality catches an id that has lost its row as well as a row whose id is missing from
    // the list above.
    EXPECT_EQ(ids, expected);
}

TEST_F(Pages, ProfileFamilyFollowsThePortsOperatingMode)
{
    Open(1);
    const struct {
        int mode;
        const char* family;
    } cases[] = {{0, "ostrum-prof"}, {1, "ostrum-ds1-prof"}, {2, "ostrum-ds3-prof"}, {3, "ostrum-sonet-prof"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // The SONET wording comes with every customer mode.
        ASSERT_TRUE(Write(0, [&] {
            // Mode 0 writes false here, and modes 1 to 3 write true. Both parameters are written
            // within one Write call, so the page is made only after both have changed.
            ppParamSonetMode[0]->Write(c.mode != 0, 0);
            ppParamWexaOperatingMode[0]->Write(c.mode, 0);
        }));
        // Reads the mode back before the page is made: if the write had not taken, the family
        // compared below would belong to another mode.
        ASSERT_EQ(ppParamWexaOperatingMode[0]->Read(0), c.mode);
        auto page = Make(41117);
        auto* sheet = dynamic_cast<CProfileSheet*>(page.get());
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->getFamily(), c.family);
    }
}

TEST_F(Pages, TribScanTakesThePortsTu12AndAu3Flags)
{
    Open(1);
    CPlantedBool tu12(ppParamRxSdhTu12, 1, true);
    CPlantedBool au3(ppParamRxSdhAu3, 1, false);
    // The first page is made with TU-12 on and AU-3 off, the second the other way round. A page
    // that swapped the two flags or returned a fixed value would fail one of the passes. Both
    // flags are planted at index 1, matching the port asked for.
    tu12.Set(true);
    auto page = Make(41207, 1);
    const auto* made = dynamic_cast<const CTribScanPage*>(page.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPort(), 1);
    EXPECT_TRUE(made->isTu12());
    EXPECT_FALSE(made->isAu3());
    au3.Set(true);
    tu12.Set(false);
    page = Make(41207, 1);
    // Assigning the new page deleted the old one, so the pointer has to be taken again before it
    // is used.
    made = dynamic_cast<const CTribScanPage*>(page.get());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->isTu12());
    EXPECT_TRUE(made->isAu3());
}

TEST_F(Pages, SignalSheetsAreBuiltWithTheirDirection)
{
    Open(2);
    // The Structure titles occur twice, under 41521 to 41523 and under 41544 to 41546, so a title
    // does not identify an id.
    const struct {
        int id;
        const char* title;
    } cases[] = {
        {41501, "Hierarchy [Tx]"}, {41502, "Hierarchy [Rx]"}, {41503, "Hierarchy"},      {41511, "Interface [Tx]"},
        {41512, "Interface [Rx]"}, {41513, "Interface"},      {41521, "Structure [Tx]"}, {41522, "Structure [Rx]"},
        {41523, "Structure"},      {41544, "Structure [Tx]"}, {41545, "Structure [Rx]"}, {41546, "Structure"},
        {41531, "Payload [Tx]"},   {41532, "Payload [Rx]"},   {41533, "Payload"},        {41541, "Pattern [Tx]"},
        {41542, "Pattern [Rx]"},   {41543, "Pattern"},
    };
    for (int port : {0, 1})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.id) + " port " + std::to_string(port));
            auto page = Make(c.id, port);
            auto* sheet = dynamic_cast<CConfigPage*>(page.get());
            ASSERT_NE(sheet, nullptr);
            EXPECT_STREQ(sheet->getPageTitle(), c.title);
            EXPECT_EQ(sheet->isWithToolBox(), 1);
        }
}

TEST_F(Pages, InjectionSetupIsBuiltForItsPort)
{
    Open(2);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto page = Make(41115, port);
        auto* inj = dynamic_cast<CInjSetup*>(page.get());
        ASSERT_NE(inj, nullptr);
        EXPECT_STREQ(inj->getPageTitle(), "Alarm/Error Injection");
        EXPECT_EQ(inj->isWithToolBox(), 1);
    }
}

TEST_F(Pages, TopTextsAreCutToTheGivenBuffer)
{
    Open(1);
    // Each writes at most `size` bytes, the last one the terminator.
    const struct {
        int id;
        const char* whole;
    } cases[] = {
        {CBrennMainFrame::PAGE_HOME, ">Home"},
        {41111, ">Home>Setup"},
        {41112, ">Home>SDH/SONET Tools"},
        {41501, ">Home>Setup>Hierarchy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto page = Make(c.id);
        ASSERT_NE(page, nullptr);
        char whole[64] = "";
        ASSERT_EQ(page->getTopNavigationText(whole, sizeof whole), 1);
        EXPECT_STREQ(whole, c.whole);
        char cut[8];
        // Fills the buffer with a mark so that a byte written past the given size shows up; a
        // zeroed buffer would hide an extra terminator.
        std::memset(cut, '#', sizeof cut);
        EXPECT_EQ(page->getTopNavigationText(cut, 4), 1);
        // With size 4, three characters and the terminator fit: ">Home" becomes ">Ho" and a zero
        // byte. The string is built with an explicit length of 4 so that the terminator takes part
        // in the comparison.
        EXPECT_EQ(std::string(cut, 4), std::string(c.whole, 3) + '\0');
        EXPECT_EQ(std::string(cut + 4, 4), "####");
        EXPECT_EQ(page->getTopNavigationText(nullptr, 0), 1) << "no buffer: nothing written";
    }
    char top[12];
    std::memset(top, '#', sizeof top);
    // The frame's own text obeys the same limit. Size 8 leaves seven characters, ">Stoppe", with
    // the terminator at index 7, so index 8 must still hold the mark.
    EXPECT_EQ(m_frame->getTopText(top, 8), 1);
    EXPECT_STREQ(top, ">Stoppe");
    EXPECT_EQ(top[8], '#');
}

TEST_F(Pages, SetupPageIsBuiltForItsPort)
{
    Open(2);
    for (int port : {0, 1}) {
        SCOPED_TRACE(port);
        auto page = Make(41111, port);
        auto* setup = dynamic_cast<CBrennSetupPage*>(page.get());
        ASSERT_NE(setup, nullptr);
        EXPECT_EQ(setup->getPort(), port);
        char nav[32] = "";
        EXPECT_EQ(setup->getTopNavigationText(nav, sizeof nav), 1);
        EXPECT_STREQ(nav, ">Home>Setup");
        EXPECT_EQ(setup->isWithToolBox(), 1);
    }
}

TEST_F(Pages, HomePageByEdition)
{
    Open(1);
    // The edition is switched while the frame is already open, and the home page is asked for
    // after each switch, so the factory has to consult the edition at each call rather than once
    // at start.
    for (bool wexa : {false, true}) {
        SCOPED_TRACE(wexa);
        BrennSetWexaEdition(wexa);
        auto home = Make(CBrennMainFrame::PAGE_HOME);
        ASSERT_NE(home, nullptr);
        if (wexa) {
            auto* edition = dynamic_cast<CBrennWexaHomePage*>(home.get());
            ASSERT_NE(edition, nullptr);
            EXPECT_EQ(edition->getPort(), 0);
        } else {
            EXPECT_EQ(Placeholder(home), nullptr) << "the standard home page is built";
        }
        // Asked for under both editions: the advanced home id must give a built page whichever
        // home page the edition has.
        auto advanced = Make(CBrennMainFrame::PAGE_HOME_ADVANCED);
        ASSERT_NE(advanced, nullptr);
        EXPECT_EQ(Placeholder(advanced), nullptr) << "Advanced Mode leads into the standard pages";
    }
}

TEST_F(Pages, BoxesWithoutTheirBlockAndUnknownIdsGoToThePlatform)
{
    Open(1);
    // The ids give null for two different reasons. The box ids are the first and last of their
    // ranges and, like 41101 and 41103, have rows but get no block from Make; 41999 and 45000 have
    // no row at all.
    for (int id : {41901, 41910, 44000, 44012, 41101, 41103, 41999, 45000}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(Make(id), nullptr);
    }
}

TEST_F(Pages, TheOverheadByteBoxesAreMadeFromTheirWholeRecords)
{
    Open(1);
    SOverheadResultByte result{"J0", 3, nullptr, 7};
    SOverheadParamByte parameter{"C2", 0, nullptr, 1, 2, true};
    // The size decides whether the record is accepted: one byte less than the whole result record
    // is already refused, so a partly filled record never reaches a box.
    const struct {
        int id;
        const void* record;
        int size;
        bool made;
    } cases[] = {
        {44000, &result, sizeof result, true},
        {44000, &result, sizeof result - 1, false},
        {44001, &parameter, sizeof parameter, true},
        {44001, &parameter, 8, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " size " + std::to_string(c.size));
        // Goes through gotoPage and not Make, because only this path carries the size of the
        // record along with its address.
        m_frame->gotoPage(c.id, c.record, c.size, 1, 0, 0);
        kit_test_pump();
        CMainPage* top = m_frame->getMainPage(0);
        // A refused box must not be on the stack. There is then nothing to close, so the case ends
        // here.
        if (!c.made) {
            EXPECT_EQ(m_frame->getMainPage(c.id), nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(c.id, top->getID());
        if (c.id == 44000)
            EXPECT_NE(nullptr, dynamic_cast<COverheadMultiResultMsgBox*>(top));
        else
            EXPECT_NE(nullptr, dynamic_cast<COverheadMultiParamMsgBox*>(top));
        // Closes the box before the next case. The cases come in pairs with the same id, and a box
        // left open would be found by getMainPage(c.id) when the short record is expected to give
        // none.
        m_frame->closeMainPage(0, 1, c.id, 1);
        kit_test_pump();
    }
}

TEST_F(Pages, BoxesReadTheirBlockWhenItIsWhole)
{
    Open(1);
    const char* title = "C2 byte";
    SBrennByteBoxParam byteBox{title, "second", nullptr, 1, 2, 3, true};
    SBrennOtnBoxParam otnBox{"OTN trace", {0, 0, 0, 0}, false};
    // As with the records above, each id is tried with its whole block and with a short one. A
    // null title marks the cases where no box may appear, and the loop tests that instead of the
    // size.
    const struct {
        int id;
        const void* block;
        int size;
        const char* className;
        const char* title;  // null: none made
    } cases[] = {
        {41902, &byteBox, sizeof byteBox, "CC2MsgBox", title},
        {41902, &byteBox, sizeof byteBox - 4, "", nullptr},
        {44003, &otnBox, sizeof otnBox, "COtnTraceParamBox", "OTN trace"},
        {44003, &otnBox, 8, "", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " size " + std::to_string(c.size));
        m_frame->gotoPage(c.id, c.block, c.size, 1, 0, 0);
        kit_test_pump();
        CMainPage* top = m_frame->getMainPage(0);
        if (c.title == nullptr) {
            EXPECT_EQ(m_frame->getMainPage(c.id), nullptr);
            continue;
        }
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->getID(), c.id);
        if (auto* box = dynamic_cast<CC2MsgBox*>(top)) {
            EXPECT_STREQ(box->getName(), c.title);
            // The text is built from the block's second string, "second", followed by a label in
            // brackets, so it shows that more than the title was read from the block.
            EXPECT_STREQ(box->frame().byteText(), "second [HP Signal label]");
        } else if (auto* trace = dynamic_cast<COtnTraceParamBox*>(top)) {
            EXPECT_STREQ(c.className, "COtnTraceParamBox");
            EXPECT_STREQ(trace->getByteName(), c.title);
        } else {
            auto* p = dynamic_cast<CBrennPlaceholderPage*>(top);
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p->className(), c.className);
            EXPECT_EQ(p->args().text, c.title);
        }
        m_frame->closeMainPage(0, 1, c.id, 1);
        kit_test_pump();
    }
}

TEST_F(Pages, FactoryLogsTheKindOfPage)
{
    Open(1);
    // The log level is global, so it is saved here and put back as soon as the output has been
    // captured; the tests that run later then see the level they would have had.
    const int32_t level = __quor_log_level;
    __quor_log_level = 4;
    testing::internal::CaptureStderr();
    // The returned page is dropped at once, since only the lines written while making it matter.
    // The second id has a row but gets no block, so it must not log the line of its page kind.
    Make(41113);
    Make(41101);
    const std::string lines = testing::internal::GetCapturedStderr();
    __quor_log_level = level;
    EXPECT_NE(lines.find("goto home bert page..."), std::string::npos) << lines;
    EXPECT_NE(lines.find("done!(ret="), std::string::npos) << lines;
    EXPECT_EQ(lines.find("goto init page..."), std::string::npos) << "41101 without its block is not made here";
}

// ---- page stacks ----

TEST_F(Pages, OneStackOutsideTheDualMode)
{
    Open(1);
    EXPECT_NE(m_frame->getPageStack(1), nullptr);
    EXPECT_EQ(m_frame->getPageStack(2), nullptr);
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(1));
    Go(CBrennMainFrame::PAGE_HOME, 0);
    // Each of these must be refused: 2 has no stack in this mode, 0 means the shown stack only
    // when asking for one and is no target for a switch, and 3 and -1 are out of range. After each
    // refusal the shown stack and its top page must be unchanged.
    for (int n : {2, 0, 3, -1}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(m_frame->switchPopwndStack(n), -1);
        EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(1));
        EXPECT_EQ(Top(), CBrennMainFrame::PAGE_HOME);
    }
    // Switching to the stack already shown succeeds and does nothing visible. Were it handled as a
    // real switch that hides the old top, the page would vanish.
    EXPECT_EQ(m_frame->switchPopwndStack(1), 0);
    EXPECT_TRUE(m_frame->getMainPage(0)->isWindowVisible(0)) << "the active stack's top stays shown";
    EXPECT_EQ(m_frame->getPageStack(3), nullptr);
}

TEST_F(Pages, DualModeKeepsEachPortsPagesAcrossSwitches)
{
    Open(2);
    // The stack pointers are taken once and compared after the switches: a switch changes which
    // stack is number 0, not the stack objects themselves.
    CPopwndStack* one = m_frame->getPageStack(1);
    CPopwndStack* two = m_frame->getPageStack(2);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    Go(CBrennMainFrame::PAGE_HOME, 0);
    Go(41113);
    CMainPage* results = m_frame->getMainPage(41113);
    ASSERT_NE(results, nullptr);

    // Port 2's stack gets pages without being shown; port 1's stay.
    EXPECT_EQ(m_frame->inactiveStackGotoPage(2, CBrennMainFrame::PAGE_HOME, 0, 0), 0);
    EXPECT_EQ(m_frame->inactiveStackGotoPage(2, 41112, 0, 0), 0);
    kit_test_pump();
    // The ids are listed from the bottom of the stack to the top, and 31005 is the home page
    // opened first.
    EXPECT_EQ(Ids(two), (std::vector<int>{31005, 41112}));
    EXPECT_EQ(Ids(one), (std::vector<int>{31005, 41113}));
    // The call is only for a stack that exists and is not shown: here 1 is the shown one, 0 is no
    // stack number for it, and 3 does not exist.
    EXPECT_EQ(m_frame->inactiveStackGotoPage(1, 41111, 0, 0), -1) << "the shown stack goes through gotoPage";
    EXPECT_EQ(m_frame->inactiveStackGotoPage(0, 41111, 0, 0), -1);
    EXPECT_EQ(m_frame->inactiveStackGotoPage(3, 41111, 0, 0), -1);

    ASSERT_EQ(m_frame->switchPopwndStack(2), 0);
    kit_test_pump();
    EXPECT_EQ(m_frame->getPageStack(0), two);
    EXPECT_EQ(Top(), 41112);
    EXPECT_FALSE(results->isWindowVisible(0)) << "port 1's top is hidden";
    EXPECT_TRUE(m_frame->getMainPage(0)->isWindowVisible(0));
    EXPECT_EQ(one->getPageByID(41113), results) << "pages outlive a switch";

    // Closing on the stack not shown: the count is taken from its top.
    EXPECT_EQ(m_frame->inactiveStackGotoPage(1, 41114, 0, 1), 0);
    kit_test_pump();
    // The last argument of the call was 1, so one page was closed from the top before the new one
    // went on: 31005, 41113 became 31005, 41114. The results pointer belonged to the closed page
    // and must not be used from here on.
    EXPECT_EQ(Ids(one), (std::vector<int>{31005, 41114}));

    ASSERT_EQ(m_frame->switchPopwndStack(1), 0);
    kit_test_pump();
    EXPECT_EQ(Top(), 41114);
    EXPECT_EQ(Ids(two), (std::vector<int>{31005, 41112}));
}

TEST_F(Pages, AFullStackTakesNoPageAndNothingIsLeft)
{
    Open(2);
    CPopwndStack* two = m_frame->getPageStack(2);
    // The ids run through 41111 to 41118 and start again, so i = 8 gives 41111 once more. A
    // repeated id has to count as a further page for the stack to reach its limit.
    for (int i = 0; i < CPopwndStack::MAX_PAGES; ++i)
        ASSERT_EQ(m_frame->inactiveStackGotoPage(2, 41111 + (i % 8), 0, 0), 0) << i;
    ASSERT_EQ(two->getPageNumber(), CPopwndStack::MAX_PAGES);
    // The id is one that was accepted while filling, so the refusal comes from the full stack. The
    // count is read again to show that the refused page was not added.
    EXPECT_EQ(m_frame->inactiveStackGotoPage(2, 41113, 0, 0), -1);
    EXPECT_EQ(two->getPageNumber(), CPopwndStack::MAX_PAGES);
    EXPECT_EQ(m_frame->inactiveStackGotoPage(2, 99999, 0, 0), -1) << "no page for the id";
}

TEST_F(Pages, ReleasedStacksAreGone)
{
    Open(2);
    m_frame->releasePopwndStack();
    // After the release even number 0 gives null, as no stack is shown any more, and a switch has
    // no target.
    EXPECT_EQ(m_frame->getPageStack(0), nullptr);
    EXPECT_EQ(m_frame->getPageStack(1), nullptr);
    EXPECT_EQ(m_frame->getPageStack(2), nullptr);
    EXPECT_EQ(m_frame->switchPopwndStack(1), -1);
    // Building the stacks again brings back a shown stack; with port 0 current, that is the first.
    m_frame->initPopwndStack();
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(1));
}

TEST_F(Pages, DualModeStartsOnTheCurrentPortsStack)
{
    // Has to come before Open, because the stack shown at the start is chosen from the current
    // port while the frame is set up. Port 1 counts from 0 and so selects stack 2.
    CGuiObject::setCurrentPort(1);
    Open(2);
    EXPECT_EQ(m_frame->getPageStack(0), m_frame->getPageStack(2));
}

}  // namespace
