/*
 * Paints an application button as a state picture with an upper and a lower text over it.
 * onPaint_real asks the getPaint_ methods for texts, areas, colours and fonts, and remembers the
 * state and texts it painted. isNeedTimerPaint compares those with the current values, so a
 * repaint is asked for only after a change. CKestaModButton reuses this with another default
 * picture and its own upper text area.
 */
#include "platform-ui/shell/bars/KestaAppButton.h"

#include "gui/framework/CDC.h"
#include "gui/scheme/HideUIApp.h"
#include "gui/scheme/UIScheme.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kTextDrop = 6;      // the upper text sits this much lower
constexpr int kModTextLeft = 15;  // the module button's text starts here
constexpr int kHalfGap = 2;       // between the two halves and the middle

}  // namespace

CKestaAppButton::CKestaAppButton(const char* name, int index, const char* image)
    : CVLEDControl(name, image && *image ? image : "AB_KESTAMOD_4states.png"), m_iIndex(index)
{
}

int CKestaAppButton::getLEDState()
{
    return CVLEDControl::getLEDState();
}

// The upper text is the index itself; an index below 1 leaves it empty, and drawLine then draws
// nothing.
int CKestaAppButton::getPaint_uptxt(char* buf, size_t size)
{
    if (m_iIndex >= 1)
        std::snprintf(buf, size, "%d", m_iIndex);
    else if (size)
        buf[0] = 0;
    return 0;
}

int CKestaAppButton::getPaint_downtxt(char* buf, size_t size)
{
    if (size)
        buf[0] = 0;
    return 0;
}

int CKestaAppButton::getPaint_upattr(RECT* rc, gal_pixel* colour, PLOGFONT* font)
{
    // Both edges move, so the area keeps its height.
    rc->top += kTextDrop;
    rc->bottom += kTextDrop;
    *colour = CDC::RGB2Pixel(255, 255, 0, 255);
    *font = g_stUIScheme.fonts[4];
    return 0;
}

int CKestaAppButton::getPaint_downattr(RECT*, gal_pixel* colour, PLOGFONT* font)
{
    *colour = CDC::RGB2Pixel(0, 0, 0, 255);
    *font = g_stUIScheme.fonts[2];
    return 0;
}

// The picture is a grid of three columns and four rows, of which the first column is used, one row
// per state. A 90 by 160 picture with state 2 gives a 30 by 40 part at y = 80.
int CKestaAppButton::getPaint_iconpart(int state, int* x, int* y, int* w, int* h)
{
    BITMAP* strip = image();
    if (!strip || state < 0)
        return -1;
    *w = static_cast<int>(strip->bmWidth) / 3;
    *h = static_cast<int>(strip->bmHeight) / 4;
    *x = 0;
    *y = *h * state;
    return 0;
}

// Restores the previous colour and font, so one text's settings don't leak into the next. A null
// font keeps the one already selected.
void CKestaAppButton::drawLine(CDC* dc, const char* text, RECT rc, gal_pixel colour, PLOGFONT font, unsigned format)
{
    if (!text[0])
        return;
    PLOGFONT oldFont = font ? dc->selectFont(font) : nullptr;
    const gal_pixel oldColour = dc->setTextColor(colour);
    dc->drawText(text, -1, &rc, format);
    dc->setTextColor(oldColour);
    if (oldFont)
        dc->selectFont(oldFont);
}

int CKestaAppButton::onPaint_real(CDC* dc, int state)
{
    const int ret = CVLEDControl::onPaint_real(dc, state);
    // Stored before the client area is checked, so the state counts as painted even when no text
    // can be drawn.
    m_iPaintedState = state;
    RECT client{0, 0, 0, 0};
    if (!getClientRect(&client))
        return ret;
    const int middle = (client.top + client.bottom) / 2;
    const int oldMode = dc->setBkMode(BM_TRANSPARENT);
    getPaint_uptxt(m_szUpText, sizeof m_szUpText);
    // With a client area 60 high, the middle is 30 and the halves are 0 to 28 and 32 to 60. The
    // upper one is then lowered by 6, to 6 to 34.
    RECT up{client.left, client.top, client.right, middle - kHalfGap};
    gal_pixel colour = 0;
    PLOGFONT font = nullptr;
    getPaint_upattr(&up, &colour, &font);
    drawLine(dc, m_szUpText, up, colour, font, DT_SINGLELINE | DT_CENTER | DT_BOTTOM);
    getPaint_downtxt(m_szDownText, sizeof m_szDownText);
    RECT down{client.left, middle + kHalfGap, client.right, client.bottom};
    colour = 0;
    font = nullptr;
    getPaint_downattr(&down, &colour, &font);
    drawLine(dc, m_szDownText, down, colour, font, DT_SINGLELINE | DT_CENTER | DT_TOP);
    dc->setBkMode(oldMode);
    return ret;
}

// A hidden button never asks for a repaint. Otherwise a changed state or either changed text is
// enough.
int CKestaAppButton::isNeedTimerPaint()
{
    if (g_bHideUIApp || !isWindowVisible(1))
        return 0;
    char up[128], down[128];
    getPaint_uptxt(up, sizeof up);
    getPaint_downtxt(down, sizeof down);
    return getPaint_iconindex() != m_iPaintedState || std::strcmp(up, m_szUpText) != 0 ||
                   std::strcmp(down, m_szDownText) != 0
               ? 1
               : 0;
}

CKestaModButton::CKestaModButton(const char* name, int index, const char* image)
    : CKestaAppButton(name, index, image && *image ? image : "TB_KESTAMOD_4states.png")
{
}

int CKestaModButton::getPaint_upattr(RECT* rc, gal_pixel* colour, PLOGFONT* font)
{
    // The base call is wanted for its colour and font only; working on a copy keeps its drop from
    // being added twice.
    RECT ignored = *rc;
    CKestaAppButton::getPaint_upattr(&ignored, colour, font);
    // The right edge must be halved before the left one moves: 0 to 100 becomes 15 to 50, whereas
    // the other order would give 15 to 57.
    rc->right = (rc->left + rc->right) / 2;
    rc->left += kModTextLeft;
    rc->top += kTextDrop;
    rc->bottom += kTextDrop;
    return 0;
}

int CKestaModButton::getPaint_downtxt(char* buf, size_t size)
{
    if (size)
        buf[0] = 0;
    return 0;
}
