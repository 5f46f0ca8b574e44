// The value lists of the receive and transmit pattern tests' autos and
// rules (each ended by -1). Each including file has its own copies.
#pragma once

#include <cstdint>

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/generic/GenRxValues.h"

// The patterns a byte-wide analyser cannot follow (bulk, and 140M).
constexpr int32_t paramExcludeBulk[] = {PATT_QRSS, PATT_DALY, PATT_NET55, PATT_OCT55, PATT_DWORD, -1};
// The PDH high rate whose payload the byte-wide analyser takes.
constexpr int32_t paramExclude140m[] = {HI_140M, -1};
constexpr int32_t paramExcludeInv[] = {PATT_FIX1111, PATT_FIX0000, -1};
constexpr int32_t paramExcludeWexaQuick[] = {PATT_DWORD, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, -1};
constexpr int32_t paramPrbsDwordValid[] = {PATT_DWORD, -1};
// List n - 1 holds DWORD32_n.
constexpr int32_t paramPrbsDword32Valid[kBertWords][2] = {{19, -1}, {20, -1}, {21, -1}, {22, -1}, {23, -1},
                                                          {24, -1}, {25, -1}, {26, -1}, {27, -1}, {28, -1}};
// Every channel but "OFF".
constexpr int32_t paramPrbsOverEn[] = {OVER_RS_DCC, OVER_MS_DCC, OVER_E1, OVER_E2, OVER_N1, OVER_N2, OVER_F2, -1};
