// The "dummy" graphics engine: a memory screen of the configured video mode.
#pragma once

#include <memory>
#include <string>

namespace kit {

struct CSurface;

struct CVideoMode {
    int width = 800;
    int height = 460;
    int depth = 16;
};

constexpr int kVideoSideMax = 16384;

// "WIDTHxHEIGHT-16bpp", sides 1..16384; false for anything else (only 16 bpp).
bool parseVideoMode(const std::string& text, CVideoMode& mode);

// A screen of zero pixels, or null when out of memory.
std::shared_ptr<CSurface> dummyVideoInit(const CVideoMode& mode);

}  // namespace kit
