/*
 * Runs the tools pages of the DS1, DS3 and SONET families from two included tables, one of buttons
 * and one of checks. onCreateChild lays out the page's buttons, each with its tool page's id as
 * control id. A press goes through toolVerdict, and onCommand acts on the outcome: open the page,
 * show an error, ask a question or do nothing. A page object keeps only its port and family; the
 * rest is looked up in the tables.
 */
#include "module-ui/wexa/WexaToolsPages.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/wexa/WexaMenuPages.h"
#include "module-ui/widgets/CDisableConfigBox.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/FlagChecks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <vector>

namespace wexa {

const char* const kJitterText = "Not available when Jitter is enabled.\nDisable?";

namespace {

constexpr int kErrorFlags = 0x30;

const SToolButton kTools[] = {
#define TOOL(Page, Id, Caption, Column, Row, Style, Image, Accent) \
    {Page, Id, Caption, Column, Row, Style, Image, Accent},
#include "module-ui/wexa/WexaToolsButtons.def"
#undef TOOL
};

// The VF tools' trial: the VF setup thread's transaction.
constexpr EFlagCheck kVfTrial = kTrialFalse;

struct SCheck {
    EToolsPage page;
    int button;
    int order;
    SFlagCheck check;
    EToolOutcome outcome;
    const char* text;
};

// The table's order matters: toolVerdict takes the first check that holds for a button. Each row
// carries the VF trial function, whatever its kind.
const SCheck kChecks[] = {
#define CHECK(Page, Button, Order, Kind, A, B, C, Outcome, Text) \
    {Page, Button, Order, {Kind, A, B, C, nullptr, &CVfSetupThread::Test}, Outcome, Text},
#include "module-ui/wexa/WexaToolsChecks.def"
#undef CHECK
};

// Of the family pages: rows, navigation text, jitter mode.
struct SPage {
    int rows;
    const char* navigation;
    FlagRow jitter;
};
// The rows are indexed by the page value without a range check, so they must stay in the order of
// EToolsPage.
const SPage& pageOf(EToolsPage page)
{
    static const SPage pages[] = {{4, "Home>Ds1>Tools", ppParamJitterDs1Mode},
                                  {4, "Home>DS3>Tools", ppParamJitterDs3Mode},
                                  {5, "Home>SONET>Tools", ppParamJitterSonetMode}};
    return pages[page];
}

}  // namespace

// Returns a pointer into the table and a count, so a page's buttons must stand together there. If
// its rows are entries 8 to 13, the caller gets entry 8 and a count of 6; a page without buttons
// gives null and 0.
const SToolButton* toolButtons(EToolsPage page, size_t* count)
{
    size_t first = 0, n = 0;
    for (size_t i = 0; i < sizeof kTools / sizeof kTools[0]; ++i)
        if (kTools[i].page == page) {
            if (n++ == 0)
                first = i;
        }
    if (count)
        *count = n;
    return n ? &kTools[first] : nullptr;
}

int toolRows(EToolsPage page)
{
    return pageOf(page).rows;
}

SToolVerdict toolVerdict(EToolsPage page, int id, int port)
{
    bool known = false;
    size_t n = 0;
    const SToolButton* buttons = toolButtons(page, &n);
    for (size_t i = 0; i < n; ++i)
        known = known || buttons[i].id == id;
    // An id that is not one of this page's buttons must not reach the default below, which would
    // open it as a page.
    if (!known)
        return {kIgnore, nullptr};
    // The search ends at the first check that holds, so later ones are not evaluated; an earlier
    // row hides a later one for the same button.
    for (const SCheck& c : kChecks)
        if (c.page == page && c.button == id && flagCheckHolds(c.check, port))
            return {c.outcome, c.text};
    return {kOpen, nullptr};
}

CBoolParameter* toolsJitterMode(EToolsPage page, int port)
{
    return port == 0 || port == 1 ? pageOf(page).jitter[port] : nullptr;
}

}  // namespace wexa

// Any port but 1 becomes 0, so m_iPort can index the per-port arrays unchecked. The base gets no
// control table, because the buttons are placed from the client size in onCreateChild.
CWexaToolsPage::CWexaToolsPage(const char* name, int port, wexa::EToolsPage page)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port == 1 ? 1 : 0), m_ePage(page)
{
}

int CWexaToolsPage::onCreateChild()
{
    RECT client{0, 0, 0, 0};
    getClientRect(&client);
    size_t n = 0;
    const wexa::SToolButton* buttons = wexa::toolButtons(m_ePage, &n);
    std::vector<_QUORCTRL_BUTTONDATA> skins;
    std::vector<_QUOR_CTRLDATA> table;
    // Needed for the pointers taken below: each table entry keeps the address of its skin, and a
    // growing vector would move the skins.
    skins.reserve(n);
    const int rows = wexa::toolRows(m_ePage);
    for (size_t i = 0; i < n; ++i) {
        const wexa::SToolButton& b = buttons[i];
        skins.push_back(_QUORCTRL_BUTTONDATA{g_pBrennuiSetup->image[b.image], b.accent});
        const RECT r =
            wexa::buttonCell(client, wexa::MAIN_BUTTON_WIDTH, wexa::MAIN_BUTTON_HEIGHT, b.column, b.row, rows);
        // The entry wants position and size, so the cell's right and bottom edges are turned into
        // width and height.
        table.push_back(_QUOR_CTRLDATA{"skinbutton", b.style, r.left, r.top, r.right - r.left, r.bottom - r.top, b.id,
                                       b.caption, nullptr, &skins.back(), 0, nullptr});
    }
    if (!initControls(1, static_cast<int>(table.size()), table.data()))
        return -1;
    return CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int CWexaToolsPage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // Only notification code 0 goes on; others are dropped before the checks run.
    if (code != 0)
        return 0;
    const wexa::SToolVerdict v = wexa::toolVerdict(m_ePage, static_cast<int>(id), m_iPort);
    switch (v.outcome) {
    // The button's id doubles as the id of the page to open.
    case wexa::kOpen: gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0); break;
    case wexa::kError: popInfoDialog(wexa::TOOLS_POPUP, "Error", v.text, 0, -1, nullptr, wexa::kErrorFlags, 0); break;
    // Here and for jitter the box gets the port's flag to act on; this method does not open the
    // tool page afterwards.
    case wexa::kStop: {
        auto* box = new CBoolEventDisableConfigBox(wexa::kStopText, ppStatusTrigStop[m_iPort], nullptr);
        box->show(wexa::TOOLS_POPUP, wexa::TOOLS_QUESTION_FLAGS, 0, 0);
        break;
    }
    case wexa::kJitter: {
        auto* box =
            new CBoolDisableConfigBox(wexa::kJitterText, wexa::toolsJitterMode(m_ePage, m_iPort), false, nullptr);
        box->show(wexa::TOOLS_POPUP, wexa::TOOLS_QUESTION_FLAGS, 0, 0);
        break;
    }
    case wexa::kIgnore: break;
    }
    return 0;
}

int CWexaToolsPage::getTopNavigationText(char* buf, size_t size)
{
    // A null buffer is allowed and still returns 1; a text too long for the buffer is cut and
    // terminated.
    if (buf)
        std::snprintf(buf, size, "%s", wexa::pageOf(m_ePage).navigation);
    return 1;
}
