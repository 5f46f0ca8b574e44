/*
 * Builds the home page from the button table and answers its presses. The table gives each button
 * a column and row, which onCreateChild turns into pixels for the base class to make. A press asks
 * BrennHomeRefusal first and then either opens the page or shows the reason.
 */
#include "module-ui/aux-pages/BrennHomePage.h"

#include "engine/hw/ModuleGlobals.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennHomeRows.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

#include <vector>

namespace {

// The show flags of the error box.
constexpr DWORD kErrorBoxFlags = 48;
constexpr int kOtnToolsId = 41118;

// Keeps commands of other controls from being taken for page numbers.
bool isButton(unsigned int id)
{
    size_t count = 0;
    const SBrennHomeButton* buttons = BrennHomeButtons(&count);
    for (size_t i = 0; i < count; ++i)
        if (static_cast<unsigned int>(buttons[i].id) == id)
            return true;
    return false;
}

}  // namespace

CBrennHomePage::CBrennHomePage(const char* name, int port)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port)
{
}

CBrennHomePage::~CBrennHomePage() = default;

int CBrennHomePage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left, h = rc.bottom - rc.top;
    const int b = g_stUIScheme.secondItemWidth, hb = g_stUIScheme.secondItemHeight;
    // A quarter of the spare width goes to each side of both columns. With w 800 and b 300 that is
    // 50, so the columns start at 50 and 3 * 50 + 300 = 450.
    const int x[] = {rc.left + (w - 2 * b) / 4, rc.left + 3 * ((w - 2 * b) / 4) + b};
    const int s = (h - 4 * hb) / 8;
    // Rows count from 1. With h 480 and hb 80, s is 20: row 1 starts at 20, row 2 at 3 * 20 + 80 =
    // 140, and row 4 at 380, leaving 20 below it.
    auto rowY = [&](int row) { return rc.top + (2 * row - 1) * s + (row - 1) * hb; };

    size_t count = 0;
    const SBrennHomeButton* buttons = BrennHomeButtons(&count);
    // Given its full size at once, because the records point at its elements and growth would move
    // them.
    std::vector<_QUORCTRL_BUTTONDATA> skins(count);
    std::vector<_QUOR_CTRLDATA> records;
    records.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const SBrennHomeButton& r = buttons[i];
        skins[i] = {BrennHomeButtonImage(r), r.colour};
        // The jitter test mode has no OTN line: the button is made hidden.
        const uint32_t style = r.id == kOtnToolsId && g_nTestMode == 3 ? 0u : r.style;
        records.push_back({"skinbutton", style, x[r.column - 1], rowY(r.row), b, hb, r.id, r.caption, nullptr,
                           &skins[i], 0, nullptr});
    }
    if (!initControls(1, static_cast<int>(records.size()), records.data()))
        return -1;
    return CMainPage::onCreateChild() == 0 ? 0 : -1;
}

int CBrennHomePage::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (code != 0 || !isButton(id))
        return 0;
    if (const char* why = BrennHomeRefusal(static_cast<int>(id), m_iPort))
        popInfoDialog(ERROR_DIALOG_ID, g_pBrennErrorStr, why, 0, -1, nullptr, kErrorBoxFlags, 0);
    else
        gotoPage(static_cast<int>(id), nullptr, 0, 1, 0, 0);
    return 0;
}

int CBrennHomePage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_pHomeNavStr);
}
