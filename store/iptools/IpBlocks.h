// The setup and status blocks of IpBlocks.def as wire images
// (store/records/RecordRows.h), and the step states of the status blocks.
#pragma once

#include <cstdint>

// Step states of the status blocks (meas_step_type), a signed 32-bit word;
// 6 is "connected" for an overall state.
using meas_step_type = int32_t;
enum {
    KESTA_STEP_UNKNOWN = 0,
    KESTA_STEP_INVALIDPARAM = 1,
    KESTA_STEP_NOTAVAILABLE = 2,
    KESTA_STEP_INIT = 3,
    KESTA_STEP_INPROGRESS = 4,
    KESTA_STEP_FAIL = 5,
    KESTA_STEP_PASS = 6,
};

#define RECORD_FILE "store/iptools/IpBlocks.def"
#include "store/records/RecordStructs.inc"
