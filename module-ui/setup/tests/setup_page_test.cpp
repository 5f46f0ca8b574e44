// The setup page on the real engine: it opens on the Signal tab, a tab
// change replaces the one sheet, the refusals of Auto-config on an OTN or a
// 140M line, the refresh notice and the upkeep, a busy sheet that keeps its
// tab and the page, and the page freeing its sheet.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/CGeneralSetup.h"
#include "module-ui/setup/CSignalSetup.h"
#include "module-ui/setup/tests/support/SetupTest.h"
#include "module-ui/widgets/CGuiTabSheet.h"

#include <gtest/gtest.h>

namespace {

using blocktest::SWrite;
using namespace blocktest::values;

enum { SIGNAL = 201, MEASUREMENT = 202, GENERAL = 203, AUTOCONFIG = 204 };

// A sheet whose worker the test starts and ends; counts its refreshes.
class CBusySheet : public CGuiTabSheet {
public:
    explicit CBusySheet(int* deleted) : CGuiTabSheet("busy"), m_pDeleted(deleted) {}
    ~CBusySheet() override { ++*m_pDeleted; }
    bool CanFocus() override { return false; }
    void updateData() override { ++updates; }
    bool isBusy() override { return busy; }
    bool busy = false;
    int updates = 0;

private:
    int* m_pDeleted;
};

// The setup page with a busy-capable sheet in place of the Signal tab's.
class CBusySetupPage : public CBrennSetupPage {
public:
    CBusySetupPage(int* deleted) : CBrennSetupPage("Setup", 0), m_pDeleted(deleted) {}
    int createSignalSetupUI() override
    {
        deleteSignalSetupUI();
        sheet = new CBusySheet(m_pDeleted);
        m_pSignalSetup = sheet;
        placeSheet(sheet, TAB_SIGNAL);
        return 0;
    }
    CBusySheet* sheet = nullptr;

private:
    int* m_pDeleted;
};

class SetupPage : public setuptest::SetupFrame {
protected:
    // Which of the four sheets exist, in tab order.
    std::vector<bool> Sheets()
    {
        CBrennSetupPage* p = Page();
        return {p->getSignalSetup() != nullptr, p->getMeasurementSetup() != nullptr, p->getGeneralSetup() != nullptr,
                p->getAutoConfig() != nullptr};
    }
    void Select(int tab)
    {
        Page()->onTabChangeNotify(tab, tab - SIGNAL);
        kit_test_pump();
    }
};

TEST_F(SetupPage, ItOpensOnTheSignalTabAndATabChangeReplacesTheOneSheet)
{
    CBrennSetupPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(SIGNAL, CurrentTab());
    EXPECT_EQ((std::vector<bool>{true, false, false, false}), Sheets());
    ASSERT_EQ(4, page->getTabCount());
    EXPECT_EQ(SIGNAL, page->getSignalSetup()->getID());
    char nav[32] = "";
    EXPECT_EQ(1, page->getTopNavigationText(nav, sizeof nav));
    EXPECT_STREQ(">Home>Setup", nav);
    EXPECT_EQ(1, page->isWithToolBox());

    const struct {
        int tab;
        std::vector<bool> sheets;
    } steps[] = {{GENERAL, {false, false, true, false}},
                 {MEASUREMENT, {false, true, false, false}},
                 {AUTOCONFIG, {false, false, false, true}},
                 {SIGNAL, {true, false, false, false}}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.tab);
        Select(s.tab);
        EXPECT_EQ(s.tab, CurrentTab());
        EXPECT_EQ(s.sheets, Sheets());
    }
    // The tab that is shown already: nothing is made again.
    CGuiTabSheet* signal = page->getSignalSetup();
    Select(SIGNAL);
    EXPECT_EQ(signal, page->getSignalSetup());
    Select(GENERAL);
    EXPECT_EQ(GENERAL, page->getGeneralSetup()->getID());
    RECT client{0, 0, 0, 0}, place{0, 0, 0, 0};
    page->getClientRect(&client);
    page->getGeneralSetup()->getWindowRect(&place);
    EXPECT_EQ(client.right - client.left, place.right - place.left);
    EXPECT_EQ(client.bottom - client.top, place.bottom - place.top);
}

TEST_F(SetupPage, AutoConfigIsRefusedOnAnOtnOrA140MLine)
{
    struct SCase {
        const char* name;
        std::vector<SWrite> writes;
        const char* refusal;  // null: the tab opens
    };
    const SCase cases[] = {
        {"OTN line", {{ppParamRxLine, OTN}}, "Auto-config is not available in OTN mode"},
        {"140M line",
         {{ppParamRxLine, PDH}, {ppParamRxPdhHiRate, HI_140M}},
         "Auto-config is not available with 140M line"},
        {"2M line", {{ppParamRxLine, PDH}, {ppParamRxPdhHiRate, HI_2M}}, nullptr},
        {"SDH line", {{ppParamRxLine, SDH}}, nullptr},
    };
    Open();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(m_engine->Generic().Transaction(c.writes)) << m_engine->Generic().Refusal();
        Select(GENERAL);
        ASSERT_EQ(GENERAL, CurrentTab());
        CGeneralSetup* general = Page()->getGeneralSetup();
        Select(AUTOCONFIG);
        if (c.refusal) {
            EXPECT_EQ(c.refusal, InfoText());
            EXPECT_EQ(GENERAL, CurrentTab());
            EXPECT_EQ(general, Page()->getGeneralSetup()) << "the sheet stays";
            EXPECT_EQ(nullptr, Page()->getAutoConfig());
        } else {
            EXPECT_EQ(nullptr, Popup(CBrennSetupPage::INFO_DIALOG_ID));
            EXPECT_EQ(AUTOCONFIG, CurrentTab());
            EXPECT_NE(nullptr, Page()->getAutoConfig());
        }
        ClosePopups();
    }
}

TEST_F(SetupPage, TheOtnRefusalComesFirst)
{
    // Both flags at once (the receiver's autos never set both): OTN's words.
    Open();
    ASSERT_TRUE(Write([] {
        ppParamRxOtnLine[0]->Write(true, 0);
        ppParamRx140mLine[0]->Write(true, 0);
    }));
    Select(AUTOCONFIG);
    EXPECT_EQ("Auto-config is not available in OTN mode", InfoText());
    EXPECT_EQ(SIGNAL, CurrentTab());
}

TEST_F(SetupPage, TheNoticeRefreshesTheSheetThatExistsAndTheUpkeepOnlyTheSignalSheet)
{
    int deleted = 0;
    CBusySetupPage* busy = nullptr;
    m_frame->make = [&] { return busy = new CBusySetupPage(&deleted); };
    Open();
    ASSERT_NE(busy, nullptr);
    busy->onCommand(0, 0x2001, nullptr);
    EXPECT_EQ(1, busy->sheet->updates);
    busy->onCommand(0, 0x2002, nullptr);
    EXPECT_EQ(1, busy->sheet->updates);
    busy->onMaintain(0);
    EXPECT_EQ(2, busy->sheet->updates);

    Select(GENERAL);
    EXPECT_EQ(1, deleted) << "the Signal sheet went with its tab";
    busy->onMaintain(0);  // no Signal sheet: nothing
    EXPECT_EQ(0, busy->onCommand(0, 0x2001, nullptr));
}

TEST_F(SetupPage, ABusySheetKeepsItsTabAndThePage)
{
    int deleted = 0;
    CBusySetupPage* busy = nullptr;
    m_frame->make = [&] { return busy = new CBusySetupPage(&deleted); };
    Open();
    ASSERT_NE(busy, nullptr);
    busy->sheet->busy = true;
    Select(GENERAL);
    EXPECT_EQ(SIGNAL, CurrentTab());
    EXPECT_EQ(0, deleted);
    EXPECT_EQ(nullptr, busy->getGeneralSetup());
    EXPECT_EQ(0, busy->isAbleClose(0)) << "not able to close";
    EXPECT_EQ(0, m_frame->closeMainPage(0, 0, 41111, 1));
    kit_test_pump();
    EXPECT_EQ(busy, Page()) << "the page stays";
    busy->onMaintain(0);  // the refused close is dropped

    busy->sheet->busy = false;  // the worker has ended
    Select(GENERAL);
    EXPECT_EQ(GENERAL, CurrentTab());
    EXPECT_EQ(1, deleted);
    EXPECT_EQ(1, busy->isAbleClose(0));
}

TEST_F(SetupPage, LeavingThePageFreesTheSheetOfAnyTab)
{
    for (int tab : {SIGNAL, MEASUREMENT, GENERAL, AUTOCONFIG}) {
        SCOPED_TRACE(tab);
        const int objects = CWnd::g_iWndNumber;
        auto* page = new CBrennSetupPage("Setup", 0);
        ASSERT_EQ(1, page->createWindow(0, 0, 600, 400, 41111, m_frame, WS_VISIBLE, 0));
        page->onTabChangeNotify(tab, 0);
        kit_test_pump();
        delete page;
        EXPECT_EQ(objects, CWnd::g_iWndNumber) << "no window object left behind";
    }
}

TEST_F(SetupPage, TheSignalTabShowsTheSignalSheet)
{
    Open();
    auto* signal = dynamic_cast<CSignalSetup*>(Page()->getSignalSetup());
    ASSERT_NE(signal, nullptr);
    EXPECT_EQ(0, signal->getPort());
    EXPECT_FALSE(signal->isBusy());
}

TEST_F(SetupPage, TheAutoConfigTabShowsTheAutoConfigSheet)
{
    Open();
    Page()->onTabChangeNotify(AUTOCONFIG, 3);
    kit_test_pump();
    auto* autoConfig = dynamic_cast<CAutoConfig*>(Page()->getAutoConfig());
    ASSERT_NE(autoConfig, nullptr);
    EXPECT_EQ(0, autoConfig->getPort());
    EXPECT_FALSE(autoConfig->isBusy());
}

}  // namespace
