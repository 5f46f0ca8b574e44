// The VoIP tester's reports as the daemon sends them: 20300 (check), 20301
// (client), 20302 (server) and 20303 (IP phone), with display texts as the
// tester formats them.
#pragma once

#include "store/features/FeatureBlocks.h"

#include <string>

namespace featuretest {

// The single values, with events of these codes a minute apart from 10:00:00.
stIPC_VOIP_Result voipCheckReport(int events = 3);
// Both directions, up values ending "u" and down ones "d" where they fit.
stIPC_VOIP_Result voipClientReport(int events = 3);
stIPC_VOIP_Result voipServerReport();
// The down MOS/R values and the single ones, with traces SIP messages.
stIPC_VOIP_PhoneResult voipIPPhoneReport(int traces = 2);

// The text of a value field at offset of a result record.
std::string voipValue(const stIPC_VOIP_Result& r, uint32_t offset);

}  // namespace featuretest
