/*
 * Lays out and paints the cells of a receive-data page. Places are computed from the cell's index
 * alone, so the windows and the numbers painted beside them line up without shared state.
 * paintBits and paintLabel only choose a fill and a text and pass both to paintCell, which draws
 * the cell in one of two looks. invalidateInside draws nothing itself: it marks the area and
 * leaves the drawing to a later paint.
 */
#include "module-ui/tools/pdh/RxDataPage.h"

#include "module-ui/widgets/NumberText.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace rxdata {

namespace {

constexpr unsigned int kCentred = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;
constexpr uint32_t kVisible = 0x8000000;

// The captions are the slots' pointers, which follow a language switch.
const _QUOR_CTRLDATA kButtons[BUTTON_COUNT] = {
    {"pushbutton", kVisible, 250, 350, 100, 20, PAUSE_ID, g_pPauseStr, nullptr, nullptr, 0, nullptr},
    {"pushbutton", 0, 250, 350, 100, 20, RELEASE_ID, g_pReleaseStr, nullptr, nullptr, 0, nullptr},
};

}  // namespace

// Index 4 is column 1, row 1: x = 220, y = 55. The 60 pixels left of x belong to numberRect.
RECT cellRect(int index)
{
    const int x = 160 * (index % 3) + 60, y = 30 * (index / 3) + 25;
    return RECT{x, y, x + CELL_WIDTH, y + CELL_HEIGHT};
}

RECT numberRect(int index)
{
    const int x = 160 * (index % 3), y = 30 * (index / 3) + 25;
    return RECT{x, y, x + 60, y + 20};
}

const _QUOR_CTRLDATA* buttons()
{
    return kButtons;
}

void invalidateInside(CWnd* cell)
{
    // A cell can follow its result before it has a window; there is no client area to mark then.
    if (cell->getHwnd() == HWND_INVALID)
        return;
    RECT rc{0, 0, 0, 0};
    cell->getClientRect(&rc);
    // The black frame does not depend on the data, so the outermost pixel on each side is left
    // out.
    const RECT inside{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    cell->invalidateRect(&inside, 0, 0);
}

void paintCell(CWnd* cell, CDC* dc, ECellLook look, gal_pixel fill, const char* text)
{
    RECT rc{0, 0, 0, 0};
    cell->getClientRect(&rc);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setPenColor(PIXEL_black);
    dc->setBrushColor(fill);
    if (look == kFillThenFrame) {
        // The fill covers the frame's pixels too, so it has to come first.
        dc->fillBox(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
        dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
    } else {
        dc->rectangle(rc.left, rc.top, rc.right - 1, rc.bottom - 1);
        dc->fillBox(rc.left + 1, rc.top + 1, rc.right - rc.left - 2, 18);
    }
    dc->setTextColor(PIXEL_black);
    RECT inside{rc.left + 1, rc.top + 1, rc.right - 1, rc.bottom - 1};
    dc->drawText(text, -1, look == kFillThenFrame ? &rc : &inside, kCentred);
}

void paintBits(CWnd* cell, CDC* dc, ECellLook look, bool valid, uint8_t value, uint8_t highlighted)
{
    if (!valid) {
        paintCell(cell, dc, look, PIXEL_red, kInvalidBits);
        return;
    }
    // Eight digits and the terminating null.
    char bits[9];
    uint8ToBstr(bits, value, 8, sizeof bits);
    paintCell(cell, dc, look, value == highlighted ? PIXEL_yellow : PIXEL_lightgray, bits);
}

void paintLabel(CWnd* cell, CDC* dc, ECellLook look, bool valid, const char* label)
{
    paintCell(cell, dc, look, valid ? PIXEL_darkgreen : PIXEL_red, valid ? label : kInvalidBits);
}

void paintNumbers(CDC* dc, int count)
{
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_black);
    for (int i = 0; i < count; ++i) {
        // Enough for any 32-bit int: eleven characters and the null.
        char number[12];
        std::snprintf(number, sizeof number, "%d", i);
        RECT rc = numberRect(i);
        dc->drawText(number, -1, &rc, kCentred);
    }
}

}  // namespace rxdata
