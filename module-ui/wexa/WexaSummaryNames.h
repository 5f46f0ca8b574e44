// The names the summary sheets show for the settings, indexed by value
// (the patterns' are WexaNames.h's). The string-table entries are filled
// in by fillSummaryNames.
#pragma once

#include "module-ui/wexa/WexaNames.h"

namespace wexa {

extern const char* Ds1FramingString[3];
extern const char* E1TermString[3];
extern const char* Ds1LineCodeString[2];
extern const char* DsnLoRateString[8];
extern const char* ClkSrc[5];
extern const char* Ds3FramingString[3];
extern const char* Ds3TermString[4];
extern const char* Ds3LineCodeString[2];
// The SONET sheets'; values 0 and 1 of VcStringSonet are both VT1.5.
extern const char* ThroughString[4];
extern const char* VcStringSonet[7];
extern const char* TxLineLevelString[2];
extern const char* sTickSrc[3];

// Puts the current language's texts into the tables, the patterns' too.
void fillSummaryNames();

}  // namespace wexa
