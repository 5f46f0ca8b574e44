// Number of value groups in every parameter. The engine is built with one
// group (0); every per-group field is an array of this size.
#pragma once

#include <cstdint>

constexpr uint8_t PARAM_GROUPS = 1;
