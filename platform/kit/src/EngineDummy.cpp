/*
 * Parses a video mode text and allocates a zeroed memory surface of that size to serve as the
 * screen.
 */
#include "platform/kit/src/EngineDummy.h"

#include "platform/kit/src/Dc.h"

#include <cctype>
#include <cstdlib>
#include <new>

namespace kit {

namespace {

// Digits at *p as a side length; advances p.
bool readSide(const char*& p, int& out)
{
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    long v = 0;
    while (std::isdigit(static_cast<unsigned char>(*p))) {
        v = v * 10 + (*p++ - '0');
        // Checked after each digit, so a long run of digits is refused before the value can
        // overflow.
        if (v > kVideoSideMax)
            return false;
    }
    if (v < 1)
        return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

bool parseVideoMode(const std::string& text, CVideoMode& mode)
{
    CVideoMode m;
    const char* p = text.c_str();
    // The tests run left to right and each moves `p` on. `mode` is written only once the whole
    // text has matched, so a failure leaves the caller's values alone.
    if (!readSide(p, m.width) || *p++ != 'x' || !readSide(p, m.height))
        return false;
    if (std::string(p) != "-16bpp")
        return false;
    mode = m;
    return true;
}

std::shared_ptr<CSurface> dummyVideoInit(const CVideoMode& mode)
{
    auto s = std::make_shared<CSurface>();
    try {
        s->store.assign(static_cast<size_t>(mode.width) * static_cast<size_t>(mode.height), 0);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    s->width = mode.width;
    s->height = mode.height;
    // The pitch is in bytes, two per pixel: a width of 800 gives 1600.
    s->pitch = mode.width * 2;
    // Points into `store`, which must not be resized while the surface is in use.
    s->pixels = s->store.data();
    return s;
}

}  // namespace kit
