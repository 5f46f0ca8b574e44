// The error sources of "RX:PERF:G826:TYPE".
#pragma once

#include <cstdint>

enum EG826Type : int32_t {
#define G826_TYPE(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/G826Types.def"
};
constexpr int32_t kG826Types = 5;
