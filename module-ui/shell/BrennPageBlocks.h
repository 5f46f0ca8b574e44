// The argument blocks of the overhead byte boxes (41901 to 41910) and of the
// overhead and OTN boxes (44000 to 44012), handed to gotoPage with sizeof.
#pragma once

#include "module-ui/tools/otn/OtnTapRecord.h"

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
