// The low-order path transmitter's parameters and its TU pointer
// generator's start and stop events, one slot per instance (slot i for
// instance i, null while not built). The injection block, the coupler and
// the user interface read them by these names.
#pragma once

#include <cstdint>

#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/PointerSequences.h"
#include "engine/core/ParameterClasses.h"

class CBoolStatusEvent;
class CUint8LimitedParameter;
class CUint32LimitedParameter;

#define SLOT_TABLE "engine/blocks/path/LPathTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

// The TU pointer generators' bit of the pointer status-event queue (the AU one uses bit 0).
constexpr uint8_t kTuPtrStatusBit = 1;

// Indices of "TX:SDH:LP:POH", the VC-11/VC-12 overhead; "TX:SDH:LP:POH:VC3"
// runs as "TX:SDH:HP:POH" (eHpPohByte).
enum eLpPohByte : uint32_t {
    LP_POH_V5 = 0,
    LP_POH_J2 = 1,
    LP_POH_N2 = 2,
    LP_POH_K4 = 3,
};
constexpr uint32_t kVc1xPohBytes = 4;
