// The value lists both the receiver's and the transmitter's auto networks
// name, each ended by -1 (values of GenRxValues.h).
#pragma once

#include <cstdint>

#include "engine/blocks/generic/GenRxValues.h"

// The -1 takes the place of a length, so a listed value must not itself be -1. As inline constants
// these lists can be included by several sources without a second definition.
inline constexpr int32_t paramPdhLine[] = {LINE_PDH, -1};
inline constexpr int32_t paramSdhLine[] = {LINE_SDH, -1};
inline constexpr int32_t paramOtn[] = {LINE_OTN, -1};
inline constexpr int32_t paramOtu1[] = {OTN_RATE_OTU1, -1};
inline constexpr int32_t paramOtnBulk[] = {OTN_MAP_PRBS, -1};
inline constexpr int32_t paramOptical[] = {PORT_OPT, -1};
inline constexpr int32_t paramElectrical[] = {PORT_EL, -1};
inline constexpr int32_t paramStm0[] = {SDH_STM0, -1};
inline constexpr int32_t paramStm1[] = {SDH_STM1, -1};
inline constexpr int32_t paramStm4[] = {SDH_STM4, -1};
inline constexpr int32_t paramStm16[] = {SDH_STM16, -1};
inline constexpr int32_t param140mLine[] = {HI_140M, -1};
inline constexpr int32_t param34mLine[] = {HI_34M, -1};
inline constexpr int32_t param8mLine[] = {HI_8M, -1};
inline constexpr int32_t param2mLine[] = {HI_2M, -1};
inline constexpr int32_t param45mLine[] = {HI_45M, -1};
inline constexpr int32_t param1m5Line[] = {HI_1M5, -1};
// The Hi and Lo lists of a rate belong together: Hi names the high rates at or above it, Lo the
// low rates at or below it. With HI_34M and LO_2M, the 34M, 8M and 2M pairs all match; with HI_8M
// and LO_2M the 34M pair does not, as HI_8M is missing from its Hi list.
inline constexpr int32_t param34mContainsHi[] = {HI_34M, HI_140M, -1};
inline constexpr int32_t param34mContainsLo[] = {LO_64K, LO_2M, LO_8M, LO_34M, -1};
inline constexpr int32_t param8mContainsHi[] = {HI_8M, HI_34M, HI_140M, -1};
inline constexpr int32_t param8mContainsLo[] = {LO_64K, LO_8M, LO_2M, -1};
inline constexpr int32_t param2mContainsHi[] = {HI_2M, HI_8M, HI_34M, HI_140M, -1};
inline constexpr int32_t param2mContainsLo[] = {LO_64K, LO_2M, -1};
inline constexpr int32_t param64kContainsLo[] = {LO_64K, -1};
inline constexpr int32_t param56kContainsLo[] = {LO_56K, -1};
// The 1.5 and 45 Mbit/s rates form a family of their own, with no high rate in common with the
// lists above. LO_64K occurs in both families, LO_56K just in this one.
inline constexpr int32_t param1m5ContainsHi[] = {HI_1M5, HI_45M, -1};
inline constexpr int32_t param1m5ContainsLo[] = {LO_64K, LO_56K, LO_1M5, -1};
