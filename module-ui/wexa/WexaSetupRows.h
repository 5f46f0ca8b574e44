// The setup sheets' row makers: one per widget kind of the rows' tables,
// each over the port's engine objects. A maker answers null when an engine
// object is missing: the grid skips a null slot.
#pragma once

#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/GridSlots.h"

#include <cstddef>
#include <cstdint>

namespace wexasetup {

// A table column with nothing in it, for every port.
extern std::nullptr_t const kNo[2];

struct SRowArgs {
    int port;
    const char* title;
    const char* const* names;
    const int32_t* order;
    CBoolParameter* condition;
};

CGuiObject* makeEnum(CEnumParameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeDual(CEnumParameter* p, CEnumParameter* q, const SRowArgs& a);
CGuiObject* makeDualOrder(CEnumParameter* p, CEnumParameter* q, const SRowArgs& a);
CGuiObject* makeProgressEnum(CEnumParameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeBool(CBoolParameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeProgressBool(CBoolParameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeFloat(CFloatParameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeUint32(CUint32Parameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeDate(CUint32Parameter* p, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeLabel(std::nullptr_t, std::nullptr_t, const SRowArgs& a);
CGuiObject* makeChannel(CUint8Parameter* p, CUint8Parameter* q, const SRowArgs& a);
CGuiObject* makeTimeslots(CUint32Parameter* rx, CUint32Parameter* tx, const SRowArgs& a);
// The four rate and port-type objects of the port (the columns are unused).
CGuiObject* makeSonetRate(std::nullptr_t, std::nullptr_t, const SRowArgs& a);

// Deletes a page's widgets (placeholders skipped) and nulls the slots.
using ::deleteRows;
// Null for the grid's placeholder (which it reports as a fault), else the row.
CGuiObject* withoutPlaceholder(CGuiObject* row);

}  // namespace wexasetup
