// The record an OTN byte cell hands to its box page (44002 to 44012), copied
// by the frame and read by the page factory.
#pragma once

#include <cstdint>

// Words 1 to 4 and the flag as each box reads them (an int, engine objects
// or counts).
struct SBrennOtnBoxParam {
    const char* title;
    intptr_t word[4];
    bool flag;
};
