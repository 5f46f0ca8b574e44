// The error sources of "RX:PERF:M2100:TYPE": those of G.826, with the same
// values, so that one type auto serves both.
#pragma once

#include <cstdint>

#include "engine/blocks/perf/G826Types.h"

enum EM2100Type : int32_t {
#define M2100_TYPE(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/M2100Types.def"
};
constexpr int32_t kM2100Types = 5;

constexpr bool SameAsG826(int32_t m2100, int32_t g826)
{
    return m2100 == g826;
}
static_assert(kM2100Types == kG826Types && SameAsG826(M2100_OOS, G826_OOS) && SameAsG826(M2100_2M_FAS, G826_2M_FAS) &&
                  SameAsG826(M2100_2M_CRC, G826_2M_CRC) && SameAsG826(M2100_34M_FAS, G826_34M_FAS) &&
                  SameAsG826(M2100_140M_FAS, G826_140M_FAS),
              "the M.2100 types are G.826's error sources");
