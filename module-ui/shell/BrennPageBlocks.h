// The argument blocks of the overhead byte boxes (41901 to 41910) and of the
// overhead and OTN boxes (44000 to 44012), handed to gotoPage with sizeof.
#pragma once

#include <cstdint>

class CUint8ArrayAccess;

struct SBrennByteBoxParam {
    const char* title;
    const char* text;
    CUint8ArrayAccess* access;
    int32_t first;
    int32_t second;
    int32_t third;
    bool flag;
};

// Words 1 to 4 and the flag as each box reads them (an int, engine objects
// or counts).
struct SBrennOtnBoxParam {
    const char* title;
    intptr_t word[4];
    bool flag;
};
