// The high-order path transmitter's parameters and its pointer generator's
// start and stop events, one slot per instance (slot i for instance i, null
// while not built). The low-order blocks, the injection block and the user
// interface read them by these names.
#pragma once

#include <cstdint>

#include "engine/blocks/path/PointerSequences.h"
#include "engine/core/ParameterClasses.h"

class CBoolStatusEvent;
class CUint8LimitedParameter;

#define SLOT_TABLE "engine/blocks/path/HPathTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The AU pointer generator's bit of the pointer status-event queue (the TU one uses bit 1).
constexpr uint8_t kAuPtrStatusBit = 0;

// Indices of "TX:SDH:HP:POH", in path-overhead order.
enum eHpPohByte : uint32_t {
    HP_POH_J1 = 0,
    HP_POH_B3 = 1,
    HP_POH_C2 = 2,
    HP_POH_G1 = 3,
    HP_POH_F2 = 4,
    HP_POH_H4 = 5,
    HP_POH_F3 = 6,
    HP_POH_K3 = 7,
    HP_POH_N1 = 8,
};
constexpr uint32_t kHpPohBytes = 9;
