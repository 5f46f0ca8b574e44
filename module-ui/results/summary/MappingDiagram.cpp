/*
 * Paints a multiplex diagram from a table of boxes and the current parameters. Paint reads the
 * configuration once, draws the title, an optional OTN box and the rate box, then walks the table,
 * where IsLit decides each box's colour and drawLine adds its connectors. Positions in the table
 * are relative to the rate box, so the whole tree moves with it. Missing parameters become -1,
 * which later checks turn into "?" or an unlit box. Pen and brush are shared state of the paint
 * context, so the order of the drawing calls matters.
 */
#include "module-ui/results/summary/MappingDiagram.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

namespace mapping {

namespace {

const char* const OtnRateString[] = {"OTU-1"};
constexpr int kOtnRates = sizeof OtnRateString / sizeof OtnRateString[0];
constexpr unsigned kTextFormat = DT_CENTER | DT_WORDBREAK | DT_NOCLIP;

// Picks the direction's array, then the port's slot; an empty slot gives the fallback value.
template <class TParam>
int32_t readOf(TParam* const* rx, TParam* const* tx, int port, bool receive, int32_t otherwise)
{
    TParam* p = (receive ? rx : tx)[port];
    return p ? p->Read(CGuiObject::getGroup()) : otherwise;
}

// Returns null for CHAN_NONE and for a slot that holds no parameter; Paint skips both.
CUint8Parameter* channelParameter(eChannel channel, int port, bool receive)
{
    switch (channel) {
    case CHAN_STM16: return (receive ? ppParamRxStm16Chan : ppParamTxStm16Chan)[port];
    case CHAN_STM4: return (receive ? ppParamRxStm4Chan : ppParamTxStm4Chan)[port];
    case CHAN_VC4C: return (receive ? ppParamRxVc4cChan : ppParamTxVc4cChan)[port];
    case CHAN_TUG3_HP: return (receive ? ppParamRxTug3ChanHp : ppParamTxTug3ChanHp)[port];
    case CHAN_TUG2: return (receive ? ppParamRxTug2Chan : ppParamTxTug2Chan)[port];
    case CHAN_TUG3_LP: return (receive ? ppParamRxTug3ChanLp : ppParamTxTug3ChanLp)[port];
    case CHAN_TU11: return (receive ? ppParamRxTu11Chan : ppParamTxTu11Chan)[port];
    case CHAN_TU12: return (receive ? ppParamRxTu12Chan : ppParamTxTu12Chan)[port];
    case CHAN_STS: return (receive ? ppParamRxStsChan : ppParamTxStsChan)[port];
    case CHAN_NONE: break;
    }
    return nullptr;
}

// A labelled box filled dark yellow, then outlined with the pen the
// context has.
void rateBox(CDC* dc, int top, int right, const char* label)
{
    dc->setBrushColor(PIXEL_darkyellow);
    // fillBox takes a width, rectangle and RECT take a right edge: with right = 500 the fill is
    // 480 wide.
    dc->fillBox(20, top, right - 20, 20);
    dc->rectangle(20, top, right, top + 20);
    RECT rc{20, top, right, top + 20};
    dc->drawText(label, -1, &rc, kTextFormat);
}

// Guards the table against values out of range, including the -1 of a missing parameter.
const char* nameOf(const char* const* names, int count, int32_t value)
{
    return value >= 0 && value < count ? names[value] : "?";
}

// A rule can only take the colour away: with AU3 configured, a LINE_IF_AU4 line is grey even on a
// lit box. An AU type of -1 passes LINE_IF_NOT_AU4, but the box is then unlit and its colour is
// light grey anyway.
gal_pixel lineColour(eLineColour rule, gal_pixel box, int32_t au)
{
    bool own = true;
    switch (rule) {
    case LINE_IF_AU3: own = au == AU3; break;
    case LINE_IF_AU4: own = au == AU4; break;
    case LINE_IF_NOT_AU4: own = au != AU4; break;
    case LINE_BOX: break;
    }
    return own ? box : PIXEL_lightgray;
}

void drawLine(CDC* dc, const SBox& box, int top, const SLine& line, gal_pixel colour, int32_t au)
{
    if (line.kind == LINE_NONE)
        return;
    // Paint leaves the pen black for a brushOnly box, so its lines need their colour set here. A
    // line with an AU rule sets its own as well, since it may differ from the box's.
    if (box.brushOnly || line.colour != LINE_BOX)
        dc->setPenColor(lineColour(line.colour, colour, au));
    if (line.kind == LINE_RIGHT) {
        const int y = top + box.height / 2;
        dc->moveTo(box.right, y);
        dc->lineTo(box.right + line.length, y);
        return;
    }
    // A negative offset means the centre: a box from 100 to 160 gets its line at x = 130. Going up
    // means a smaller y.
    const int x = line.offset < 0 ? (box.left + box.right) / 2 : box.left + line.offset;
    dc->moveTo(x, top);
    dc->lineTo(x, top - line.length);
}

}  // namespace

SConfig ReadConfig(int port, bool receive)
{
    port = port == 1 ? 1 : 0;
    SConfig c{};
    c.vcType = readOf(ppParamRxSdhVcType, ppParamTxSdhVcType, port, receive, -1);
    c.auType = readOf(ppParamRxSdhAuType, ppParamTxSdhAuType, port, receive, -1);
    c.otn = readOf(ppParamRxOtnLine, ppParamTxOtnLine, port, receive, false) != 0;
    c.otnRate = readOf(ppParamRxOtnRate, ppParamTxOtnRate, port, receive, -1);
    c.rate = readOf(ppParamRxSdhRate, ppParamTxSdhRate, port, receive, -1);
    return c;
}

bool IsLit(const SBox& box, const SConfig& c)
{
    // This must come before the shift below: shifting by a negative or too large count is
    // undefined.
    if (c.vcType < 0 || c.vcType >= VC_TYPES || c.auType < 0 || c.auType >= AU_TYPES)
        return false;
    // Example: VC type 3 tests bit 1 << 3, which is VC3.
    if (!(box.vcTypes & (1u << c.vcType)))
        return false;
    // Compares two yes/no answers. For an AU_IS_AU4 box with AU4 configured both are false, so
    // they match; with AU3 they differ and the box stays unlit.
    return box.au == AU_ANY || (box.au == AU_IS_AU3) == (c.auType == AU3);
}

void Paint(CDC* dc, int width, const SDiagram& d, int port, bool receive)
{
    port = port == 1 ? 1 : 0;
    const SConfig c = ReadConfig(port, receive);
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(PIXEL_lightwhite);
    dc->setBrushColor(PIXEL_black);

    dc->fillBox(0, 0, width, 20);
    RECT title{1, 1, width - 1, 19};
    dc->drawText(d.title, -1, &title, kTextFormat);
    dc->setTextColor(PIXEL_black);

    // Without OTN the rate box sits at 25. With it, the OTN box takes 25 to 45, the rate box moves
    // to 65, and the line between them runs from 65 up to 45.
    int y = 25;
    if (c.otn) {
        rateBox(dc, y, d.right, nameOf(OtnRateString, kOtnRates, c.otnRate));
        y += 40;
        const int x = (20 + d.right) / 2;
        dc->setPenColor(PIXEL_darkyellow);
        dc->moveTo(x, y);
        dc->lineTo(x, y - 20);
        dc->setPenColor(PIXEL_black);
    }
    rateBox(dc, y, d.right, nameOf(d.rateNames, d.rates, c.rate));
    // The origin for the row value of each box in the table.
    const int R = y;

    for (int i = 0; i < d.count; ++i) {
        const SBox& box = d.boxes[i];
        const int top = R + box.row;
        const bool lit = IsLit(box, c);
        const gal_pixel colour = lit ? PIXEL_darkyellow : PIXEL_lightgray;
        // The outline is drawn while the pen is still black; only then does the pen take the box's
        // colour for the lines.
        dc->setPenColor(PIXEL_black);
        dc->rectangle(box.left, top, box.right, top + box.height);
        dc->setBrushColor(colour);
        if (!box.brushOnly)
            dc->setPenColor(colour);
        dc->fillBox(box.left, top, box.right - box.left, box.height);
        RECT label{box.left, top, box.right, top + box.height};
        dc->drawText(box.label, -1, &label, kTextFormat);
        for (const SLine& line : box.lines)
            drawLine(dc, box, top, line, colour, c.auType);

        // The numbers left of the centre line, the second higher and further left.
        const int centre = (box.left + box.right) / 2;
        // Counts the places used, not the numbers drawn: an invalid parameter still takes its
        // place, while a skipped channel takes none. With centre 200 and top 100, the first number
        // gets 170 to 200 across and 81 to 101 down, the second 155 to 185 and 61 to 81.
        int shift = 0;
        for (const SChannel& ch : box.channels) {
            CUint8Parameter* p = channelParameter(ch.channel, port, receive);
            if (!p || (ch.rule == SHOWN_WHEN_LIT && !lit))
                continue;
            if (p->IsValid(CGuiObject::getGroup())) {
                // A uint8 value has at most three digits, so it fits with its end mark.
                char number[8];
                std::snprintf(number, sizeof number, "%d", p->Read(CGuiObject::getGroup()));
                RECT rc{centre - 30 - 15 * shift, top + 1 - 20 - 20 * shift, centre - 15 * shift, top + 1 - 20 * shift};
                dc->drawText(number, -1, &rc, d.channelFormat);
            }
            ++shift;
        }
    }
    // Leaves the context with a white brush instead of the last box's colour.
    dc->setBrushColor(PIXEL_lightwhite);
}

}  // namespace mapping
