#include "module-ui/tools/otn/OtnLabelTable.h"

namespace {

constexpr int kRows = 0
#define OTN_LABEL(Code, Text) +1
#include "module-ui/tools/otn/OtnLabelTable.def"
#undef OTN_LABEL
    ;
static_assert(kRows == kOtnLabelCount, "one row for each payload type of the table");

}  // namespace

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
