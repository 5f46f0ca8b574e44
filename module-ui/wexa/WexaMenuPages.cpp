/*
 * Lays out the menu pages' buttons from one table and turns each click into a page change, a mode
 * change or a message box. onCreateChild and onCommand both filter kButtons by the page's menu, so
 * a button is drawn and answered from the same row. A family button opens its page at once when
 * the port is already in that mode. Otherwise the mode is tried first, and the worker requested
 * under the please-wait box posts the page change itself once its transaction is accepted.
 */
#include "module-ui/wexa/WexaMenuPages.h"

#include "base/qolog.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/UIFramework.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/wexa/Ds1MultiBertSetupThread.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CDisableConfigBox.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <vector>

namespace wexa {

const char* const kMeasuringText = "A measurement is already in progress, Please stop this measurement first";
const char* const kInvalidText = "Not a valid Configuration";
const char* const kStopText = "A measurement is already in progress, Stop?";

RECT buttonCell(const RECT& client, int w, int h, int column, int row, int rows)
{
    // A quarter of the free width lies at each side and two quarters lie between the columns. With
    // a client 800 wide and w 240, q is 80 and the columns start at 80 and 480.
    const int q = (client.right - client.left - 2 * w) / 4;
    // Each row has g above and g below it, so neighbouring rows are 2 * g apart. With a height of
    // 480, four rows and h 80, g is 20 and the rows start at 20, 140, 260 and 380.
    const int g = (client.bottom - client.top - rows * h) / (2 * rows);
    const int x = column == 0 ? client.left + q : client.left + 3 * q + w;
    const int y = client.top + (2 * row + 1) * g + row * h;
    return RECT{x, y, x + w, y + h};
}

}  // namespace wexa

namespace {

constexpr int kPleaseWaitFlags = 16;
constexpr int kErrorFlags = 0x30;
constexpr int kStopFlags = 0x3020;

enum EClick { kFamily, kAdvanced, kOpen, kStopOr, kStopOrMultiBert };

// One menu button. The target is a page id: kOpen and the stop kinds open it directly, while
// kFamily and kAdvanced look it up in kFamilies, and a page without a row there makes the click do
// nothing.
struct SButton {
    CWexaMenuPage::EMenu menu;
    int id;
    const char* caption;
    int column, row;
    uint32_t style;
    const char* image;
    int32_t accent;
    EClick click;
    int target;
};

#define IMAGE_ENTRY(N) g_pBrennuiSetup->image[N]
#define IMAGE_NAME(File) File
const SButton kButtons[] = {
#define BUTTON(Menu, Id, Caption, Column, Row, Style, Image, Accent, Click, Target) \
    {CWexaMenuPage::Menu, Id, Caption, Column, Row, Style, Image, Accent, Click, Target},
#include "module-ui/wexa/WexaMenuButtons.def"
#undef BUTTON
};
#undef IMAGE_ENTRY
#undef IMAGE_NAME

// The home page's is a string-table text.
const char* const kNavigation[] = {nullptr, "Home>DS1", "Home>DS3", "Home>SONET"};

// A port out of range or without its engine object counts as not measuring.
bool measuring(int port)
{
    CBoolParameter* p = port == 0 || port == 1 ? ppParamMeasure[port] : nullptr;
    return p != nullptr && p->Read(0);
}

int operatingMode(int port)
{
    CEnumParameter* p = port == 0 || port == 1 ? ppParamWexaOperatingMode[port] : nullptr;
    return p ? p->Read(0) : -1;
}

// The mode thread of a family button's page and its trial.
struct SFamily {
    int page;
    int mode;
    bool (*test)(int, bool);
    CWexaWorker* (*thread)(int);
};

// The page ids must agree with CWexaModeThread::pageOf, which names the page opened after a mode
// change. The lambdas are there because each of() returns its own class, and such a function does
// not convert to one returning CWexaWorker*.
const SFamily kFamilies[] = {
    {41151, wexa::MODE_DS1, &CDs1WexaSetupThread::Test,
     [](int p) -> CWexaWorker* { return CDs1WexaSetupThread::of(p); }},
    {41153, wexa::MODE_DS3, &CDs3WexaSetupThread::Test,
     [](int p) -> CWexaWorker* { return CDs3WexaSetupThread::of(p); }},
    {41155, wexa::MODE_SONET, &CSonetWexaSetupThread::Test,
     [](int p) -> CWexaWorker* { return CSonetWexaSetupThread::of(p); }},
    {41157, wexa::MODE_NORMAL, &CNormalWexaSetupThread::Test,
     [](int p) -> CWexaWorker* { return CNormalWexaSetupThread::of(p); }},
};

const SFamily* familyOf(int page)
{
    for (const SFamily& f : kFamilies)
        if (f.page == page)
            return &f;
    return nullptr;
}

}  // namespace

CWexaMenuPage::CWexaMenuPage(const char* name, int port, EMenu menu)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port), m_eMenu(menu)
{
}

int CWexaMenuPage::onCreateChild()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    std::vector<_QUORCTRL_BUTTONDATA> skins;
    std::vector<_QUOR_CTRLDATA> table;
    // The control rows keep pointers into skins, so the vector must not reallocate while it grows;
    // room for every button of all menus rules that out.
    skins.reserve(sizeof kButtons / sizeof kButtons[0]);
    for (const SButton& b : kButtons) {
        if (b.menu != m_eMenu)
            continue;
        skins.push_back(_QUORCTRL_BUTTONDATA{b.image, b.accent});
        const RECT r = wexa::buttonCell(client, wexa::MAIN_BUTTON_WIDTH, wexa::MAIN_BUTTON_HEIGHT, b.column, b.row);
        // The control row takes a width and a height where buttonCell gives edges.
        table.push_back(_QUOR_CTRLDATA{"skinbutton", b.style, r.left, r.top, r.right - r.left, r.bottom - r.top, b.id,
                                       b.caption, nullptr, &skins.back(), 0, nullptr});
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    return CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int CWexaMenuPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0)
        return 0;
    const SButton* button = nullptr;
    for (const SButton& b : kButtons)
        if (b.menu == m_eMenu && static_cast<unsigned int>(b.id) == id)
            button = &b;
    if (button == nullptr)
        return 0;
    auto error = [this](const char* text) {
        popInfoDialog(wexa::POPUP_ERROR, "Error", text, 0, -1, nullptr, kErrorFlags, 0);
    };
    auto stopBox = [this] {
        auto* box = new CBoolEventDisableConfigBox(wexa::kStopText, ppStatusTrigStop[m_iPort], nullptr);
        box->show(wexa::POPUP_ERROR, kStopFlags, 0, 0);
    };
    auto open = [this](int page) { gotoPage(page, nullptr, 0, 1, 0, 0); };
    switch (button->click) {
    case kFamily:
    case kAdvanced: {
        const SFamily* f = familyOf(button->target);
        if (f == nullptr)
            return 0;
        const int mode = operatingMode(m_iPort);
        // Only kFamily takes this short way. An Advanced click goes through the trial and the
        // worker even when the port is in that mode already.
        if (button->click == kFamily && mode == f->mode) {
            // A running measurement blocks any change of mode, but an Advanced click in
            // MODE_NORMAL passes, since the mode stays the same.
            open(button->target);
        } else if (measuring(m_iPort) && (button->click == kFamily || mode != wexa::MODE_NORMAL)) {
            error(wexa::kMeasuringText);
        } else if (f->test(m_iPort, true)) {
            CWexaWorker* worker = f->thread(m_iPort);
            requestUnderBox(worker, wexa::POPUP_PLEASE_WAIT, kPleaseWaitFlags);
        } else {
            error(wexa::kInvalidText);
        }
        return 0;
    }
    case kOpen: open(button->target); return 0;
    case kStopOr:
    case kStopOrMultiBert:
        // While measuring, the click ends at the stop box and the page is not opened from here.
        // The multi-BERT trial only asks whether the mode would be accepted; it does not switch
        // it.
        if (measuring(m_iPort))
            stopBox();
        else if (button->click == kStopOrMultiBert && !CDs1MultiBertSetupThread::Test(m_iPort, true))
            error(wexa::kInvalidText);
        else
            open(button->target);
        return 0;
    }
    return 0;
}

int CWexaMenuPage::getTopNavigationText(char* buf, size_t size)
{
    // kNavigation is indexed by EMenu and holds null for kHome, so the home text has to be chosen
    // before the lookup. A null buf is accepted and the answer is 1 all the same.
    if (buf)
        std::snprintf(buf, size, "%s", m_eMenu == kHome ? g_strWexaHome : kNavigation[m_eMenu]);
    return 1;
}

int CBrennWexaHomePage::onInitChild()
{
    quorlog(2, "start ...");
    quorlog(2, "done!");
    return CWexaMenuPage::onInitChild();
}
