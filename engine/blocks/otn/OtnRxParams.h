// The OTN receiver's parameters, one slot per instance (slot i for instance
// i, null while not built): descrambler and FEC switches, the expected trail
// traces of the OTU section and the ODU path with their TIM switches, the
// expected payload label with its PLM switch, and the enables derived from
// them that let them act only while the receive line is OTN at OTU-1.
#pragma once

#include "engine/blocks/kit/ParamClasses.h"

#include <cstdint>

// Expected SAPI and DAPI: the 15 characters after the leading zero of their
// 16-byte TTI fields; the operator-specific field is 32 bytes.
constexpr uint32_t kOtnTtiApiLength = 15;
constexpr uint32_t kOtnTtiUserLength = 32;

#define SLOT_TABLE "engine/blocks/otn/OtnRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
