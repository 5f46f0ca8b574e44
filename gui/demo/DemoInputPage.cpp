/*
 * Builds a page where a tab control picks one of four keyboards and a label echoes the text last
 * applied. onCreateChild makes the chooser, the hidden keyboards and two sample rows of tabs;
 * onInitChild shows the first choice and starts a timer. Each tick asks the chooser for its active
 * tab, and a changed answer swaps the visible keyboard. A keyboard's Apply arrives in onCommand,
 * which reads its text back by id.
 */
#include "gui/demo/DemoInputPage.h"

#include "gui/demo/DemoPage.h"
#include "gui/framework/CStatic.h"
#include "gui/kit-ext/KitExt.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

enum : int {
    ID_CHOOSER = 401,
    ID_PLAIN,
    ID_COMPACT,
    ID_ACCEPTED,
    ID_BACK,
    ID_KEYBOARDS = 411,  // and up, one per family
};

constexpr int kTimer = 2;
constexpr int kKeyboardWidth = 520, kKeyboardHeight = 400;

const _QUOR_CTRLDATA kControls[] = {
    {"quorstatic", WS_VISIBLE | CStatic::STATIC_BLUEONWHITE | QSS_WORDWRAP | QSS_TOP, 530, 270, 265, 60, ID_ACCEPTED,
     "Tap keys, then Apply", nullptr, nullptr, 0, nullptr},
    {"pushbutton", WS_VISIBLE, 530, 340, 120, 40, ID_BACK, "Back", nullptr, nullptr, 0, nullptr},
};

struct SFamily {
    const char* tab;
    int mode;
    const char* title;
    const char* text;
};

// The row number is also the chooser's tab index and the offset from ID_KEYBOARDS: row 1, IPv4, is
// tab 1 and control 412. Its starting text begins with 300, too large for an IPv4 byte, so Apply
// has something to correct.
const SFamily kFamilies[] = {
    {"Text", KBD_MODE_SLTEXT, "Text: Caps, Shift and Symbol", ""},
    {"IPv4", KBD_MODE_IPV4, "IPv4: Apply twice corrects, three times accepts", "300.1.1.1"},
    {"Compact", KBD_MODE_ORSAPLUS, "Compact", ""},
    {"Small", KBD_MODE_MINITEXT, "Small", ""},
};
constexpr int kFamilyCount = sizeof kFamilies / sizeof kFamilies[0];

// A tab control at the rectangle with the captions as tabs.
HWND makeTabs(HWND parent, int id, DWORD style, const std::vector<std::string>& captions, RECT rc)
{
    // The items take writable pointers, so the const captions are copied first. texts must not
    // grow or change once an item points into it.
    std::vector<std::string> texts(captions);
    std::vector<QUORITEM> items;
    for (size_t i = 0; i < texts.size(); ++i)
        items.push_back(QUORITEM{static_cast<int>(i), QUORITEM_MASK_TEXT, 0, &texts[i][0], 0});
    VTABCONTROL_ADDDATA data{static_cast<int>(items.size()), items.data()};
    HWND tabs = CreateWindowEx("vtabcontrol1", "", WS_VISIBLE | WS_TABSTOP | style, 0, id, rc.left, rc.top,
                               rc.right - rc.left, rc.bottom - rc.top, parent, reinterpret_cast<DWORD_PTR>(&data));
    if (tabs != HWND_INVALID)
        SendMessage(tabs, VTCM_SETACTIVE_BYINDEX, 0, 0);
    return tabs;
}

}  // namespace

CDemoInputPage::CDemoInputPage() : CMainPage("input", sizeof kControls / sizeof kControls[0], kControls) {}

int CDemoInputPage::onCreateChild()
{
    CMainPage::onCreateChild();
    RECT page{0, 0, 0, 0};
    getClientRect(&page);
    std::vector<std::string> families;
    for (const SFamily& f : kFamilies)
        families.push_back(f.tab);
    m_chooser = makeTabs(getHwnd(), ID_CHOOSER, 0, families, RECT{530, 0, 795, 70});
    // Made without WS_VISIBLE and all at the same place, so none shows until showChosenKeyboard
    // picks one. The height is capped by the page: a client area 390 high gives 390, not 400.
    for (int i = 0; i < kFamilyCount; ++i) {
        QUOREDIT_DWADDDATA data{};
        data.mode = kFamilies[i].mode;
        data.title = const_cast<char*>(kFamilies[i].title);
        CreateWindowEx("quorkeyboard1", kFamilies[i].text, WS_TABSTOP | KBDS_DARK | KBDES_SELECTALL, 0,
                       ID_KEYBOARDS + i, 0, 0, kKeyboardWidth, std::min(kKeyboardHeight, static_cast<int>(page.bottom)),
                       getHwnd(), reinterpret_cast<DWORD_PTR>(&data));
    }
    std::vector<std::string> plain, compact;
    for (int i = 1; i <= 12; ++i)
        plain.push_back("Tab " + std::to_string(i));
    const char* words[] = {"A", "Bb", "Ccc", "Dddd", "E", "Ff", "Ggggg", "H", "Ii", "Jjj", "K", "Llll", "M", "Nn"};
    for (const char* w : words)
        compact.push_back(w);
    makeTabs(getHwnd(), ID_PLAIN, VTCS_TOPBORDER, plain, RECT{530, 75, 795, 175});
    makeTabs(getHwnd(), ID_COMPACT, VTCS_COMPACTTAB, compact, RECT{530, 180, 795, 265});
    return 0;
}

int CDemoInputPage::onInitChild()
{
    CMainPage::onInitChild();
    // Called once here so that a keyboard is up before the first tick.
    showChosenKeyboard();
    setTimer(kTimer, 10);
    return 0;
}

// The chooser makes a tapped tab current itself; the page shows that keyboard.
void CDemoInputPage::showChosenKeyboard()
{
    // Starts at -1 like m_shown, so a chooser that has given no index yet changes nothing.
    int chosen = -1;
    if (m_chooser == HWND_INVALID)
        return;
    SendMessage(m_chooser, VTCM_GETACTIVE, reinterpret_cast<WPARAM>(&chosen), 0);
    // Most ticks end here; without this test each one would show and hide the keyboards again.
    if (chosen == m_shown)
        return;
    m_shown = chosen;
    for (int i = 0; i < kFamilyCount; ++i)
        if (HWND k = GetDlgItem(getHwnd(), ID_KEYBOARDS + i))
            ShowWindow(k, i == chosen ? SW_SHOW : SW_HIDE);
}

int CDemoInputPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == ID_BACK) {
        gotoPage(CDemoPage::PAGE_ID, nullptr, 0, 0, 0, 0);
        return 0;
    }
    // Ids 411 to 414 with the current table. Other notices from a keyboard go on to the base
    // class.
    if (id >= ID_KEYBOARDS && id < ID_KEYBOARDS + kFamilyCount && code == EDITN_APPLY) {
        // Zero-filled, so the caption is still well formed if no text is written.
        char text[256] = {};
        SendMessage(GetDlgItem(getHwnd(), static_cast<int>(id)), MSG_GETTEXT, sizeof text,
                    reinterpret_cast<LPARAM>(text));
        const std::string caption = std::string("Accepted: ") + text;
        if (auto* label = static_cast<CStatic*>(getChild(ID_ACCEPTED)))
            label->setCaption(caption.c_str());
        return 0;
    }
    return CMainPage::onCommand(id, code, sender);
}

int CDemoInputPage::onTimer(int timerId)
{
    if (timerId != kTimer)
        return CMainPage::onTimer(timerId);
    showChosenKeyboard();
    return 0;
}
