#include "module-ui/tools/otn/OtnLabelTable.h"

const tKnownValues sLabelKnownStringsOtn[kOtnLabelCount] = {
#define OTN_LABEL(Code, Text) {Code, Text},
#include "module-ui/tools/otn/OtnLabelTable.def"
#undef OTN_LABEL
};

const char* OtnLabelMeaning(uint8_t code)
{
    for (const tKnownValues& entry : sLabelKnownStringsOtn)
        if (entry.value == code)
            return entry.meaning;
    return nullptr;
}
