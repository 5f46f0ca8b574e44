// Colour conversion and the system pixels.
#include "platform/kit/src/Color.h"

#include "kit/gdi.h"

namespace kit {

bool rgbFromPixel(int depth, uint32_t p, uint8_t& r, uint8_t& g, uint8_t& b)
{
    switch (depth) {
    case 16: rgbFrom565(p, r, g, b); return true;
    case 15:
        r = static_cast<uint8_t>((((p >> 10) & 0x1F) << 3) | 0x07);
        g = static_cast<uint8_t>((((p >> 5) & 0x1F) << 3) | 0x07);
        b = static_cast<uint8_t>(((p & 0x1F) << 3) | 0x07);
        return true;
    case 24:
    case 32:
        r = static_cast<uint8_t>((p >> 16) & 0xFF);
        g = static_cast<uint8_t>((p >> 8) & 0xFF);
        b = static_cast<uint8_t>(p & 0xFF);
        return true;
    default: return false;
    }
}

}  // namespace kit

using namespace kit;

// Constant-initialised, so right before InitGUI and in static initialisers.
extern "C" const gal_pixel SysPixelIndex[SYSPIXEL_ITEMS] = {
    0x0000,  // transparent
    0x0010,  // dark blue
    0x0400,  // dark green
    0x0410,  // dark cyan
    0x8000,  // dark red
    0x8010,  // dark magenta
    0x8400,  // dark yellow
    0x8410,  // dark gray
    0xC618,  // light gray
    0x001F,  // blue
    0x07E0,  // green
    0x07FF,  // cyan
    0xF800,  // red
    0xF81F,  // magenta
    0xFFE0,  // yellow
    0xFFFF,  // light white
    0x0000,  // black
};

extern "C" gal_pixel RGBA2Pixel(HDC, BYTE r, BYTE g, BYTE b, BYTE)
{
    return rgbTo565(r, g, b);
}

extern "C" gal_pixel RGB2Pixel(HDC, BYTE r, BYTE g, BYTE b)
{
    return rgbTo565(r, g, b);
}

extern "C" void Pixel2RGBA(HDC, gal_pixel pixel, BYTE* r, BYTE* g, BYTE* b, BYTE* a)
{
    uint8_t rr, gg, bb;
    rgbFrom565(pixel, rr, gg, bb);
    if (r)
        *r = rr;
    if (g)
        *g = gg;
    if (b)
        *b = bb;
    if (a)
        *a = 255;
}

extern "C" void Pixel2RGB(HDC hdc, gal_pixel pixel, BYTE* r, BYTE* g, BYTE* b)
{
    Pixel2RGBA(hdc, pixel, r, g, b, nullptr);
}
