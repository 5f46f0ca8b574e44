/*
 * Holds text tables indexed by engine value, and two order arrays whose entries are such values in
 * the sequence a list shows them.
 */
#include "module-ui/setup/HierarchyNames.h"

namespace hierarchy {

const char* const kOperatingMode[4] = {"Normal", "Payload", "Transparent", "Drop/Insert"};
const char* const kNetworkSdh[3] = {"PDH", "SDH", "OTN"};
const char* const kNetworkSonet[3] = {"DSn/PDH", "SONET", "OTN"};
const char* const kOtnRate[1] = {"OTU-1"};
const char* const kOtnMappingSdh[3] = {"PRBS", "STM-16 SYNC", "STM-16 ASYNC"};
const char* const kOtnMappingSonet[3] = {"PRBS", "OC48 SYNC", "OC48 ASYNC"};
const char* const kSdhRateSdh[4] = {"STM-1 - 155M", "STM-4 - 622M", "STM-16 - 2.5G", "STM-0 - 51M"};
const char* const kSdhRateSonet[4] = {"OC-3 - 155M", "OC-12 - 622M", "OC-48 - 2.5G", "STS-1 - 51M"};
const char* const kHiRateSdh[6] = {"2M", "34M", "140M", "1.5M", "45M", "8M"};
// Index for index the same rates as kHiRateSdh, since one engine value picks from either: 3 gives
// 1.5M there and DS1/1.5M here.
const char* const kHiRateSonet[6] = {"E1/2M", "E3/34M", "E4/140M", "DS1/1.5M", "DS3/45M", "E2/8M"};
const int32_t kSdhRateOrder[4] = {3, 0, 1, 2};
const int32_t kHiRateOrder[6] = {0, 5, 1, 2, 3, 4};

}  // namespace hierarchy
