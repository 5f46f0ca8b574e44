// The OTN receiver's parameters, one slot per instance (slot i for instance
// i, null while not built): descrambler and FEC switches, the expected trail
// traces of the OTU section and the ODU path with their TIM switches, the
// expected payload label with its PLM switch, and the enables derived from
// them that let them act only while the receive line is OTN at OTU-1.
#pragma once

#include <cstdint>

#include "engine/core/ParameterClasses.h"

// Expected SAPI and DAPI: the 15 characters after the leading zero of their
// 16-byte TTI fields; the operator-specific field is 32 bytes.
constexpr uint32_t kOtnTtiApiLength = 15;
constexpr uint32_t kOtnTtiUserLength = 32;

// The traces' defaults, here and in the transmitter and the tandem
// receivers: byte arrays of exactly the parameter's length, so the API
// defaults carry no terminator and the operator-specific one one zero byte.
constexpr char kOtnTtiSapiDefault[] = "QUOR SAPI TRACE";
constexpr char kOtnTtiDapiDefault[] = "QUOR DAPI TRACE";
constexpr char kOtnTtiUserDefault[] = "OPERATION BYTES FOR USER DEFINE";
static_assert(sizeof kOtnTtiSapiDefault == kOtnTtiApiLength + 1 && sizeof kOtnTtiDapiDefault == kOtnTtiApiLength + 1,
              "15 characters");
static_assert(sizeof kOtnTtiUserDefault == kOtnTtiUserLength, "31 characters and one zero byte");

#define SLOT_TABLE "engine/blocks/otn/OtnRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
