// The values of the delay block's enumerations and what a run shows.
#pragma once

#include <cstdint>

class CEnumConverter;

enum eRtdCalMode : int32_t {
#define CAL_MODE(Value, Name, Enum) Enum = Value,
#include "engine/values/RtdCalModes.def"
};
constexpr int32_t kRtdCalModes = 3;

// "RTD:STATE" and "RTD:CAL:STATE".
enum eRtdState : int32_t {
    RTD_RUNNING = 0,
    RTD_FAILED = 1,  // pattern lost, no loop-back
    RTD_TIMED_OUT = 2,
    RTD_COMPLETE = 3,
};

// The delay types, one per signal structure the marker can go through.
constexpr int32_t kRtdTypes = 16;

extern CEnumConverter ecRtdCalType;
