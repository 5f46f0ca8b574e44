/*
 * Builds the two name tables by including the same row list twice, once per naming, so both hold
 * the same ids in the same order. Lookups scan one table up to its end mark.
 */
#include "module-ui/results/events/EventNames.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "store/strtable/QuorStrTable.h"

// Built when the program starts: a slot's pointer is the slot's address in
// the string table, so the entry shows whatever language the table holds.
#define SLOT(Name) Name
#define TEXT(Literal) Literal

namespace {
// Each row of the list expands to +1, so the sum is the number of rows. A shortfall would
// otherwise compile and leave zeroed entries after the end mark.
constexpr int kRows = 0
#define EVENT(Id, Sdh, Sonet) +1
#include "module-ui/results/events/EventNames.def"
#undef EVENT
    ;
static_assert(kRows == EVENT_TRANSLATIONS, "EventNames.def holds one row for every id of the tables");
}  // namespace

SEventTranslation eventTranslatorSdh[EVENT_TRANSLATIONS + 1] = {
#define EVENT(Id, Sdh, Sonet) {Sdh, Id},
#include "module-ui/results/events/EventNames.def"
#undef EVENT
    {"", EVENT_TRANSLATION_END},
};

SEventTranslation eventTranslatorSonet[EVENT_TRANSLATIONS + 1] = {
#define EVENT(Id, Sdh, Sonet) {Sonet, Id},
#include "module-ui/results/events/EventNames.def"
#undef EVENT
    {"", EVENT_TRANSLATION_END},
};

#undef SLOT
#undef TEXT

// The scan does not stop at a match, so the last of several equal ids wins. The end mark's own id
// yields "Unknown".
const char* eventNameIn(const SEventTranslation* table, uint32_t id)
{
    const char* name = "Unknown";
    for (const SEventTranslation* e = table; e->id != EVENT_TRANSLATION_END; ++e)
        if (e->id == id)
            name = e->text;
    return name;
}

const char* eventName(int port, uint32_t id)
{
    // Ports other than 0 and 1 never index the array and get the SDH names.
    CBoolParameter* sonet = port == 0 || port == 1 ? ppParamSonetMode[port] : nullptr;
    const bool useSonet = sonet && sonet->Read(CGuiObject::getGroup());
    return eventNameIn(useSonet ? eventTranslatorSonet : eventTranslatorSdh, id);
}
