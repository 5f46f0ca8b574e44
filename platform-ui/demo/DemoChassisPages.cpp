/*
 * Makes two chassis pages for the demo that write what happens on them to stderr. The panel page
 * reports its test modes when their listing is done, walking the boards, their port sets and the
 * modes of each, and its tap handlers just log and return 0. The summary page only fixes the
 * number of applications. allocDemoChassisPage() picks between them by id and gives null for
 * others, which lets the caller go on to its own pages.
 */
#include "platform-ui/demo/DemoChassisPages.h"

#include "client/KestaClientOBJ_LumoPanel.h"
#include "client/LumoClientOBJ_ModsList.h"
#include "platform-ui/shell/panel/LumoPanelConfigPage.h"
#include "platform-ui/shell/panel/LumoSummaryInfoPage.h"

#include <cstdio>

namespace {

class CDemoPanelConfigPage : public CLumoPanelConfigPage {
public:
    using CLumoPanelConfigPage::CLumoPanelConfigPage;
    int onSpecEvent_listdone(int) override
    {
        CKestaClientOBJ_LumoPanel* panel = lumo_panel_client();
        CLumoClientOBJ_ModsList* modes = lumo_modslist_client();
        // The clients are tested in the loop condition, so without a panel or a mode list nothing
        // is walked, yet the closing line is still printed.
        for (int slot = 0; panel && modes && slot < panel->getBoardNumber(); ++slot) {
            CKestaClientOBJ_LumoBoard* board = panel->getSubOBJ_Board(slot);
            for (int ps = 0; board && ps < board->getPortSetNumber(); ++ps) {
                CLumoClientOBJ_ModList_TestMode* list = modes->getListOBJ_TestMode(slot, ps, getAppIndex());
                // A port set without a list is logged as 0 modes and "(incomplete)", the same mark
                // as a list that has not been fully read.
                std::fprintf(stderr, "platform_demo: port set %s lists %d test modes%s\n",
                             board->getSubOBJ_PortSet(ps) ? board->getSubOBJ_PortSet(ps)->getPortSet_LocStr() : "?",
                             list ? list->getTestModeNumber() : 0,
                             list && list->isTestModeListed() ? "" : " (incomplete)");
                for (int i = 0; list && i < list->getTestModeNumber(); ++i)
                    std::fprintf(stderr, "platform_demo:   %s/%s \"%s\"\n", list->getTestModeInfo(i)->group_name,
                                 list->getTestModeInfo(i)->mode_name, list->getTestModeInfo(i)->mode_title);
            }
        }
        std::fprintf(stderr, "platform_demo: test modes listed\n");
        return 0;
    }
    int onCommand_assign(int slot, int portset) override
    {
        std::fprintf(stderr, "platform_demo: port set (board=%d, portset=%d) tapped\n", slot, portset);
        return 0;
    }
    int onCommand_release() override
    {
        std::fprintf(stderr, "platform_demo: release tapped\n");
        return 0;
    }
};

class CDemoSummaryPage : public CLumoSummaryInfoPage {
public:
    CDemoSummaryPage() : CLumoSummaryInfoPage("Summary") {}
    int getAppNumber() override { return 3; }
};

}  // namespace

CMainPage* allocDemoChassisPage(int pageId, int appIndex)
{
    // Zero and negative indexes become application 1; 3 stays 3.
    if (pageId == 31013)
        return new CDemoPanelConfigPage("Panel-Conf", appIndex > 0 ? appIndex : 1);
    if (pageId == 31014) {
        std::fprintf(stderr, "platform_demo: summary of 3 applications\n");
        return new CDemoSummaryPage();
    }
    return nullptr;
}
