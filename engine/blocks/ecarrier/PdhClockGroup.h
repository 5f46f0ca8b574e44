// The value lists of the clock-source and jitter groups that every PDH
// transmit half builds over its own parameters (PdhClockRows.inc), ended by -1.
#pragma once

#include <cstdint>
#include <limits>

#include "engine/blocks/generic/GenTxValues.h"

inline constexpr int32_t paramClkSrcInt[] = {CLK_SRC_INT, -1};
inline constexpr int32_t paramClkSrcExt[] = {CLK_SRC_EXT, -1};
inline constexpr int32_t paramClkSrcOff[] = {CLK_SRC_OFF, -1};
inline constexpr int32_t paramClkSrc1pps[] = {CLK_SRC_SYS_1PPS, -1};
// The external references of a data type, which take an auxiliary line code.
inline constexpr int32_t paramClkExtData[] = {CLK_EXT_1M5_DATA, CLK_EXT_2M_DATA, -1};

// The largest amplitude's own range: unlimited.
inline constexpr float kJitterMaxAmpLimit = std::numeric_limits<float>::max();
