// The analyses "RX:PERF:TYPE" chooses from, and the value lists of the
// selection's rules and autos (each ended by -1).
#pragma once

#include <cstdint>

enum EAnalType : int32_t {
#define ANAL(Value, Name, Enum, ...) Enum = Value,
#include "engine/values/PerfTypes.def"
};
constexpr int32_t kAnalTypes = 7;

constexpr int32_t paramG821[] = {ANAL_G821, -1};
constexpr int32_t paramG826[] = {ANAL_G826, -1};
constexpr int32_t paramG828[] = {ANAL_G828, -1};
constexpr int32_t paramG829[] = {ANAL_G829, -1};
constexpr int32_t paramM2100[] = {ANAL_M2100, -1};
constexpr int32_t paramM2101[] = {ANAL_M2101, -1};
constexpr int32_t paramAnalNoneValid[] = {ANAL_NONE, -1};
