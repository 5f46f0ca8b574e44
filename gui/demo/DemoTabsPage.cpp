/*
 * Serves two pages from one class: the id given to the constructor picks the name, the tabs and
 * whether the page counts as Settings. That flag turns on the tool box and the question before
 * closing. Closing then takes two steps: isAbleClose refuses and opens the question, and
 * onPopupClosed resumes or drops the close when the answer comes.
 */
#include "gui/demo/DemoTabsPage.h"

#include "gui/demo/DemoBars.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CStatic.h"
#include "kit/dialog.h"

#include <cstdio>

namespace {

enum : int { ID_CONTENT = 701 };

const _QUORCTRL_TABCONTROLITEM kSettingsTabs[] = {{1, "Signal", -1}, {2, "Frame", -1}, {3, "Pattern", -1}};
const _QUORCTRL_TABCONTROLITEM kResultsTabs[] = {{1, "Summary", -1}, {2, "Errors", -1}, {3, "Alarms", -1}};
// Passed as the count for both tables above, so they must keep the same number of rows.
constexpr int kTabs = 3;

// The first LED of the demo's LED menu, which the tool box starts and stops.
constexpr int kFirstLed = 40201;

}  // namespace

CDemoTabsPage::CDemoTabsPage(int pageId)
    : CMainPage(pageId == SETTINGS_ID ? "Settings" : "Results", kTabs,
                pageId == SETTINGS_ID ? kSettingsTabs : kResultsTabs),
      m_settings(pageId == SETTINGS_ID ? 1 : 0)
{
}

int CDemoTabsPage::onCreateChild()
{
    CMainPage::onCreateChild();
    auto* label = new CStatic("", nullptr);
    if (!label->createWindow(20, 20, 360, 40, ID_CONTENT, this, WS_VISIBLE | CStatic::STATIC_BLUEONWHITE | QSS_LEFT, 0))
        delete label;
    return 0;
}

int CDemoTabsPage::onInitChild()
{
    setCurTabByIndex(0);
    showTab();
    return 0;
}

int CDemoTabsPage::onTabChangeNotify(int id, int index)
{
    int rc = CMainPage::onTabChangeNotify(id, index);
    showTab();
    return rc;
}

void CDemoTabsPage::showTab()
{
    _QUORCTRL_TABCONTROLITEM tab{};
    int id = -1, index = -1;
    // The label keeps its old text if there is no current tab or it has no caption. Otherwise it
    // reads, for instance, "Settings: Signal".
    if (getCurTab(&id, &index) != 0 || getTabDataByIndex(&tab, index) != 0 || !tab.text)
        return;
    char text[64];
    std::snprintf(text, sizeof text, "%s: %s", getName(), tab.text);
    setChildCaption(ID_CONTENT, text);
}

int CDemoTabsPage::getTopText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "%s page", getName());
    return 0;
}

CToolBox* CDemoTabsPage::allocToolBox()
{
    return new CDemoToolBox(this);
}

int CDemoTabsPage::isAbleClose(int force)
{
    if (force || !m_settings || m_confirmed)
        return 1;
    // The answer comes back as the question's popup-closed notice.
    popCloseDialog();
    return 0;
}

const char* CDemoTabsPage::getCloseTitle()
{
    return "Close the settings?";
}

const char* CDemoTabsPage::getCloseInfo()
{
    return "Yes closes the Settings page, No keeps it open.";
}

int CDemoTabsPage::onPopupClosed(int id, int result)
{
    if (id != CMainFrame::IDD_UILIB_CLOSEPAGE)
        return CMainPage::onPopupClosed(id, result);
    if (result == IDYES) {
        // Set before the close resumes, so that another call of isAbleClose returns 1 instead of
        // asking again.
        m_confirmed = 1;
        continueClosePage(0);
    } else {
        // Any answer but Yes drops the pending close, and the next attempt asks afresh.
        clearClosePage();
    }
    return 0;
}

int CDemoTabsPage::onCommand(unsigned int id, unsigned int, CWnd*)
{
    CMainFrame* frame = AfxGetMainFrame();
    // The frame or its menu may be absent; Start and Stop then do nothing, while Back still works.
    CMenuEntry* menu = frame ? frame->getMenuEntry() : nullptr;
    if (id == CDemoToolBox::ID_START && menu)
        menu->setLED(kFirstLed, 4);
    else if (id == CDemoToolBox::ID_STOP && menu)
        menu->setLED(kFirstLed, 0);
    else if (id == CDemoToolBox::ID_BACK)
        closePage(0);
    return 0;
}
