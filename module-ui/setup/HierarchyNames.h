// The hierarchy sheets' value names by engine value, in SDH and SONET
// naming, and their display orders.
#pragma once

#include <cstdint>

namespace hierarchy {

enum { LINE_PDH = 0, LINE_SDH = 1, LINE_OTN = 2 };
enum { HI_140M = 2 };
enum { THROUGH_DROP_INSERT = 3 };

extern const char* const kOperatingMode[4];
extern const char* const kNetworkSdh[3];
extern const char* const kNetworkSonet[3];
extern const char* const kOtnRate[1];
extern const char* const kOtnMappingSdh[3];
extern const char* const kOtnMappingSonet[3];
extern const char* const kSdhRateSdh[4];
extern const char* const kSdhRateSonet[4];
extern const char* const kHiRateSdh[6];
extern const char* const kHiRateSonet[6];
// STM-0 first, then 155M, 622M, 2.5G.
extern const int32_t kSdhRateOrder[4];
// 2M, 8M, 34M, 140M, 1.5M, 45M.
extern const int32_t kHiRateOrder[6];

}  // namespace hierarchy
