#pragma once
// Screenshots: the 5-6-5 screen as an 8-bit RGB PNG, through "PATH.tmp"
// and a rename, so whoever waits for PATH never sees half a file.

#include <cstdint>
#include <string>

namespace qvfb {

// pixels: height rows of linestep bytes. 0, or -1 with *error (no file left).
int WriteScreenPng(const std::string& path, const uint8_t* pixels, uint32_t width, uint32_t height, uint32_t linestep,
                   std::string* error);

}  // namespace qvfb
