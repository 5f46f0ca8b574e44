// The OPU payload-type table, shared by the Payload Label page's Decode list
// and the PSI byte boxes: searched in its order, first match wins.
#pragma once

#include "module-ui/widgets/CGuiLabelParameter.h"

#include <cstdint>

constexpr int kOtnLabelCount = 14;
extern const tKnownValues sLabelKnownStringsOtn[kOtnLabelCount];

// The meaning of a payload type; null when the table does not hold it.
const char* OtnLabelMeaning(uint8_t code);
