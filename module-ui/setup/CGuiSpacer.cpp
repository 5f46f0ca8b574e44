/*
 * Paints a vertical arrow one pixel row at a time, a tapering head and a shaft of fixed width, and
 * swaps the two parts to turn it round.
 */
#include "module-ui/setup/CGuiSpacer.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"

namespace {

constexpr int kHeadRows = 10;   // widths 0, 4, ... 36
constexpr int kHeadStep = 4;    // 2 pixels on each side per row
constexpr int kShaftHalf = 10;  // the shaft is 20 pixels wide

}  // namespace

CGuiSpacer::CGuiSpacer(bool up, CBoolParameter* shownCondition)
    : CGuiObject(""), m_bUp(up), m_pShownCondition(shownCondition)
{
    setHeight(HEIGHT);
}

bool CGuiSpacer::IsValid()
{
    return !m_pShownCondition || m_pShownCondition->Read(getGroup());
}

int CGuiSpacer::onPaint(CDC* dc)
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int centre = (rc.right - rc.left) / 2;
    // The shaft takes what nine head rows leave: a height of 13 gives 4 shaft rows.
    const int shaftRows = (rc.bottom - rc.top) - 9;
    dc->setPenColor(PIXEL_lightwhite);
    auto row = [&](int y, int width) {
        // Width 0 is the tip of the up arrow, drawn as a single pixel because the line would have
        // no length.
        if (width <= 0) {
            dc->setPixel(centre, y, PIXEL_lightwhite);
            return;
        }
        dc->moveTo(centre - width / 2, y);
        dc->lineTo(centre + width / 2, y);
    };
    int y = rc.top;
    if (m_bUp) {
        for (int k = 0; k < kHeadRows; ++k)
            row(y++, k * kHeadStep);
        for (int k = 0; k < shaftRows; ++k)
            row(y++, 2 * kShaftHalf);
    } else {
        for (int k = 0; k < shaftRows; ++k)
            row(y++, 2 * kShaftHalf);
        // Runs from width 36 to 4 and stops before 0: nine rows, which with 4 shaft rows fill a
        // height of 13.
        for (int k = kHeadRows - 1; k >= 1; --k)
            row(y++, k * kHeadStep);
    }
    return 0;
}
