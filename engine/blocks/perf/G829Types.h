// The error sources of "RX:PERF:G829:TYPE".
#pragma once

#include <cstdint>

enum EG829Type : int32_t {
#define G829_TYPE(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/G829Types.def"
};
constexpr int32_t kG829Types = 3;
