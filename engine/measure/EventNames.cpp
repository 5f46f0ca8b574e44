/*
 * Looks an event id up in a table built from EventNames.def by a linear search; the first row with
 * the id supplies the name.
 */
#include "engine/measure/EventNames.h"

namespace {

struct SEventName {
    int32_t id;
    const char* sdh;
    const char* sonet;
};

constexpr SEventName kEventNames[] = {
#define EVENT_NAME(Id, Sdh, Sonet) {Id, Sdh, Sonet},
#include "engine/measure/EventNames.def"
#undef EVENT_NAME
};

}  // namespace

const char* EventName(int32_t id, bool sonet)
{
    for (const SEventName& n : kEventNames) {
        if (n.id == id)
            return sonet ? n.sonet : n.sdh;
    }
    return nullptr;
}
