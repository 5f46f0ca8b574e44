// The error sources of "RX:PERF:G828:TYPE".
#pragma once

#include <cstdint>

enum EG828Type : int32_t {
#define G828_TYPE(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/G828Types.def"
};
constexpr int32_t kG828Types = 3;
