// The layers of "RX:PERF:M2101:TYPE".
#pragma once

#include <cstdint>

enum EM2101Type : int32_t {
#define M2101_TYPE(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/M2101Types.def"
};
// Has to equal the number of rows in M2101Types.def; it sizes the name array in M2101RxParams.cpp.
constexpr int32_t kM2101Types = 4;
