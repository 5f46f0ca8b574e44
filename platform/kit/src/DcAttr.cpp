// Context attributes: GetDCAttr / SetDCAttr and the named setters.
#include "platform/kit/src/Dc.h"

#include "kit/gdi.h"

namespace kit {

// Sets only the drawing attributes; surface, origin, area and clip stay as they are. A window
// record taken from the spare list still holds its last user's values and relies on this reset, so
// a new attribute field needs a line here too. The font becomes null, which is why dcOpenWindow
// assigns the window's font after this call and not before.
void dcResetAttributes(CDcRec& dc)
{
    dc.bkColor = 0xFFFF;  // light white
    dc.bkMode = BM_OPAQUE;
    dc.penColor = 0x0000;  // black
    dc.brushColor = 0xFFFF;
    dc.textColor = 0x0000;
    dc.tabStop = 0;
    dc.penType = PT_SOLID;
    dc.penCapStyle = PT_CAP_BUTT;
    dc.penJoinStyle = PT_JOIN_MITER;
    dc.penWidth = 1;
    dc.brushType = BT_SOLID;
    dc.dashes.clear();
    dc.dashOffset = 0;
    dc.penPos = POINT{0, 0};
    dc.font = nullptr;
}

namespace {

// The compare is unsigned, so a negative int cast to DWORD by a named setter turns into a huge
// number and is refused: -1 arrives as 0xFFFFFFFF.
bool inRange(DWORD v, DWORD count)
{
    return v < count;
}

// The value after a set, or false when `value` is refused (the old one stays).
bool apply(CDcRec& dc, int attr, DWORD value)
{
    switch (attr) {
    // Colours are not refused but cut to the 16 bits of a surface pixel: 0x12345 is stored as
    // 0x2345.
    case DC_ATTR_BK_COLOR: dc.bkColor = value & 0xFFFF; return true;
    case DC_ATTR_BK_MODE:
        if (!inRange(value, 2))
            return false;
        dc.bkMode = static_cast<int>(value);
        return true;
    case DC_ATTR_PEN_COLOR: dc.penColor = value & 0xFFFF; return true;
    case DC_ATTR_BRUSH_COLOR: dc.brushColor = value & 0xFFFF; return true;
    case DC_ATTR_TEXT_COLOR: dc.textColor = value & 0xFFFF; return true;
    case DC_ATTR_TAB_STOP:
        // Zero passes because it selects the default tab width; a value with its top bit set reads
        // as negative here and is refused.
        if (static_cast<int32_t>(value) < 0)
            return false;
        dc.tabStop = static_cast<int>(value);
        return true;
    case DC_ATTR_PEN_TYPE:
        if (!inRange(value, 3))
            return false;
        dc.penType = static_cast<int>(value);
        return true;
    case DC_ATTR_PEN_CAP_STYLE:
        if (!inRange(value, 3))
            return false;
        dc.penCapStyle = static_cast<int>(value);
        return true;
    case DC_ATTR_PEN_JOIN_STYLE:
        if (!inRange(value, 3))
            return false;
        dc.penJoinStyle = static_cast<int>(value);
        return true;
    case DC_ATTR_PEN_WIDTH:
        // Accepts 1 to 1024; 0 and 1025 both leave the old width in place.
        if (static_cast<int32_t>(value) < 1 || value > 1024)
            return false;
        dc.penWidth = static_cast<int>(value);
        return true;
    case DC_ATTR_BRUSH_TYPE:
        if (!inRange(value, 4))
            return false;
        dc.brushType = static_cast<int>(value);
        return true;
    default: return false;
    }
}

// An unknown attribute reads as 0, the same answer GetDCAttr gives for a context that does not
// exist, so callers cannot tell these from a real 0.
DWORD read(const CDcRec& dc, int attr)
{
    switch (attr) {
    case DC_ATTR_BK_COLOR: return dc.bkColor;
    case DC_ATTR_BK_MODE: return static_cast<DWORD>(dc.bkMode);
    case DC_ATTR_PEN_COLOR: return dc.penColor;
    case DC_ATTR_BRUSH_COLOR: return dc.brushColor;
    case DC_ATTR_TEXT_COLOR: return dc.textColor;
    case DC_ATTR_TAB_STOP: return static_cast<DWORD>(dc.tabStop);
    case DC_ATTR_PEN_TYPE: return static_cast<DWORD>(dc.penType);
    case DC_ATTR_PEN_CAP_STYLE: return static_cast<DWORD>(dc.penCapStyle);
    case DC_ATTR_PEN_JOIN_STYLE: return static_cast<DWORD>(dc.penJoinStyle);
    case DC_ATTR_PEN_WIDTH: return static_cast<DWORD>(dc.penWidth);
    case DC_ATTR_BRUSH_TYPE: return static_cast<DWORD>(dc.brushType);
    default: return 0;
    }
}

}  // namespace

}  // namespace kit

using namespace kit;

extern "C" DWORD GetDCAttr(HDC hdc, int attr)
{
    // For a context over the screen, dcGet also counts a touch and widens the touched area, so
    // even a plain attribute read has that effect.
    CDcRec* dc = dcGet(hdc);
    return dc ? read(*dc, attr) : 0;
}

extern "C" DWORD SetDCAttr(HDC hdc, int attr, DWORD value)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return 0;
    // Read before the change, since the old value is the result. A refused value is not reported:
    // with a pen width of 3, setting 0 returns 3 and the width stays 3.
    DWORD old = read(*dc, attr);
    apply(*dc, attr, value);
    return old;
}

extern "C" gal_pixel SetBkColor(HDC hdc, gal_pixel color)
{
    return SetDCAttr(hdc, DC_ATTR_BK_COLOR, color);
}
extern "C" int SetBkMode(HDC hdc, int bkmode)
{
    return static_cast<int>(SetDCAttr(hdc, DC_ATTR_BK_MODE, static_cast<DWORD>(bkmode)));
}
extern "C" gal_pixel SetTextColor(HDC hdc, gal_pixel color)
{
    return SetDCAttr(hdc, DC_ATTR_TEXT_COLOR, color);
}
extern "C" gal_pixel SetPenColor(HDC hdc, gal_pixel color)
{
    return SetDCAttr(hdc, DC_ATTR_PEN_COLOR, color);
}
extern "C" gal_pixel SetBrushColor(HDC hdc, gal_pixel color)
{
    return SetDCAttr(hdc, DC_ATTR_BRUSH_COLOR, color);
}
extern "C" gal_pixel GetPenColor(HDC hdc)
{
    return GetDCAttr(hdc, DC_ATTR_PEN_COLOR);
}
extern "C" gal_pixel GetBrushColor(HDC hdc)
{
    return GetDCAttr(hdc, DC_ATTR_BRUSH_COLOR);
}
extern "C" int SetPenType(HDC hdc, int type)
{
    return static_cast<int>(SetDCAttr(hdc, DC_ATTR_PEN_TYPE, static_cast<DWORD>(type)));
}
extern "C" int SetPenWidth(HDC hdc, int width)
{
    return static_cast<int>(SetDCAttr(hdc, DC_ATTR_PEN_WIDTH, static_cast<DWORD>(width)));
}

extern "C" void SetPenDashes(HDC hdc, int dash_offset, const unsigned char* dash_list, int n)
{
    CDcRec* dc = dcGet(hdc);
    if (!dc)
        return;
    // Cleared first, so a null list or a count below 1 leaves the dashes empty, which selects the
    // default pattern.
    dc->dashes.clear();
    int total = 0;
    if (dash_list && n > 0) {
        // An odd list repeats once more so that on and off runs alternate.
        int count = (n % 2) ? 2 * n : n;
        for (int i = 0; i < count; ++i) {
            dc->dashes.push_back(dash_list[i % n]);
            total += dash_list[i % n];
        }
    }
    // A pattern of nothing but zero runs would never advance.
    if (total == 0)
        dc->dashes.clear();
    // Brings the offset into 0 .. total - 1, also when it is negative, because % keeps the sign of
    // its left operand. The list 3, 1, 2 is stored as 3, 1, 2, 3, 1, 2 with a total of 12; an
    // offset of -5 becomes (-5 + 12) % 12 = 7.
    dc->dashOffset = total ? ((dash_offset % total) + total) % total : 0;
}
