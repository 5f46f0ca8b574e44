/*
 * Builds the edit page from a table of controls and a tab page made by hand, and echoes a changed
 * edit box in one label. onCommand() receives the id of the box with EDITN_CHANGED, looks the box
 * up and copies its caption to the ID_TAKEN label. The tab page keeps its own sub-page number and
 * remakes its content when that number changes.
 */
#include "gui/demo/DemoEditPage.h"

#include "gui/demo/DemoPage.h"
#include "gui/framework/CEdit.h"
#include "gui/framework/CStatic.h"
#include "gui/framework/CTabControl.h"

#include <cstdio>

namespace {

enum : int {
    ID_TEXT = 501,
    ID_IPV4,
    ID_NUMBER,
    ID_PASSWORD,
    ID_TAKEN,
    ID_BACK,
    ID_TABS,
    ID_SUBPAGE,
};

const DWORD kLabel = WS_VISIBLE | CStatic::STATIC_BLUEONWHITE | QSS_LEFT;
const DWORD kEdit = WS_VISIBLE | WS_BORDER | QES_LEFT;
// Lowest and highest value of each limit; the starting contents below lie inside them: hello has 5
// characters, secret has 6.
_QUORCTRL_EDITLIMITS g_textLength{{1, 32}};
_QUORCTRL_EDITLIMITS g_numberRange{{-5, 99}};
_QUORCTRL_EDITLIMITS g_passwordLength{{4, 16}};

const _QUOR_CTRLDATA kControls[] = {
    {"quorstatic", kLabel, 10, 10, 120, 30, 0, "Text", nullptr, nullptr, 0, nullptr},
    {"quorsledit", kEdit, 140, 10, 220, 30, ID_TEXT, "hello", "Text", &g_textLength, 0, nullptr},
    {"quorstatic", kLabel, 10, 50, 120, 30, 0, "IPv4", nullptr, nullptr, 0, nullptr},
    {"quoripedit", kEdit, 140, 50, 220, 30, ID_IPV4, "192.168.1.1", "IPv4 address", nullptr, 0, nullptr},
    {"quorstatic", kLabel, 10, 90, 120, 30, 0, "Number", nullptr, nullptr, 0, nullptr},
    {"quornumedit", kEdit, 140, 90, 220, 30, ID_NUMBER, "7", "Number from -5 to 99", &g_numberRange, 0, nullptr},
    {"quorstatic", kLabel, 10, 130, 120, 30, 0, "Password", nullptr, nullptr, 0, nullptr},
    {"quorpasswordedit", kEdit, 140, 130, 220, 30, ID_PASSWORD, "secret", "Password", &g_passwordLength, 0, nullptr},
    {"quorstatic", kLabel | QSS_WORDWRAP | QSS_TOP, 10, 180, 350, 50, ID_TAKEN, "Tap an edit box to type", nullptr,
     nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 10, 240, 120, 40, ID_BACK, "Back", nullptr, nullptr, 0, nullptr},
};

const _QUORCTRL_TABCONTROLITEM kTabs[] = {{1, "Settings", -1}, {2, "Results", -1}};
constexpr int kSubPages = 3;

// A tab page of three sub-pages: its spin box pages the label above it.
class CDemoSubPages : public CTabControl {
public:
    CDemoSubPages() : CTabControl("sub-pages", 2, kTabs) {}
    int isWithSubHBox() override { return 1; }
    int getSubHBoxInfo(int* current, int* count) override
    {
        // Either pointer may be null when the caller wants one value only.
        if (current)
            *current = m_page;
        if (count)
            *count = kSubPages;
        return 0;
    }
    int onCreateChild() override
    {
        char text[48];
        std::snprintf(text, sizeof text, "Content of sub-page %d", m_page + 1);
        auto* label = new CStatic(text, nullptr);
        label->createWindow(20, 20, 300, 40, ID_SUBPAGE, this, kLabel | QSS_CENTER, 0);
        return CTabControl::onCreateChild();
    }
    int onSubHBoxChange(int, int selected) override
    {
        // The new number must be stored before the children are made again, because
        // onCreateChild() reads m_page for its caption.
        m_page = selected;
        recreateChild(0);
        return 0;
    }

private:
    // Counts from 0, while the label shows it plus 1: m_page 2 reads sub-page 3.
    int m_page = 0;
};

}  // namespace

CDemoEditPage::CDemoEditPage() : CMainPage("edits", sizeof kControls / sizeof kControls[0], kControls) {}

int CDemoEditPage::onCreateChild()
{
    // The base call deals with the controls of the table; the tab page is not in it and follows
    // here.
    CMainPage::onCreateChild();
    auto* tabs = new CDemoSubPages;
    if (tabs->createWindow(400, 10, 390, 270, ID_TABS, this, WS_VISIBLE | VTCS_TOPBORDER, 0))
        tabs->setCurTabByIndex(0);
    else
        delete tabs;
    return 0;
}

int CDemoEditPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (id == ID_BACK) {
        gotoPage(CDemoPage::PAGE_ID, nullptr, 0, 0, 0, 0);
        return 0;
    }
    if (code != EDITN_CHANGED)
        return 0;
    CWnd* edit = getChild(static_cast<int>(id));
    // The cast holds because kControls makes ID_TAKEN a quorstatic.
    auto* taken = static_cast<CStatic*>(getChild(ID_TAKEN));
    if (!edit || !taken)
        return 0;
    // A password is never shown here.
    char text[300] = "Taken: (password)";
    if (id != ID_PASSWORD) {
        char caption[256] = "";
        edit->getCaption(caption, sizeof caption);
        // A full caption has 255 characters, and with the 7 of the prefix and the final zero it
        // takes 263 of the 300 bytes.
        std::snprintf(text, sizeof text, "Taken: %s", caption);
    }
    taken->setCaption(text);
    return 0;
}
