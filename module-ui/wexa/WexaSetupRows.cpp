/*
 * Makes the setup sheets' rows from engine objects and the texts in SRowArgs. The makers share one
 * shape, two object arguments and the row's arguments, and take nullptr_t where a kind needs no
 * object. Each widget is newly allocated and belongs to the caller.
 */
#include "module-ui/wexa/WexaSetupRows.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "module-ui/wexa/CSonetRateParameter.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiTimeslotParameter.h"
#include "module-ui/widgets/CProgressParameters.h"

namespace wexasetup {

// Two entries, so that an empty column can be indexed by port like an engine table; the nullptr it
// yields fits the makers' nullptr_t arguments.
std::nullptr_t const kNo[2] = {nullptr, nullptr};

CGuiObject* makeEnum(CEnumParameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CGuiEnumParameter(p, a.title, a.names, a.condition) : nullptr;
}

// A dual row needs both objects; with only one of them there is no row at all.
CGuiObject* makeDual(CEnumParameter* p, CEnumParameter* q, const SRowArgs& a)
{
    return p && q ? new CGuiDualEnumParameter(p, q, a.title, a.names, a.condition) : nullptr;
}

// The only maker that reads a.order, so rows of other kinds may leave it null.
CGuiObject* makeDualOrder(CEnumParameter* p, CEnumParameter* q, const SRowArgs& a)
{
    return p && q ? new CGuiDualReorderEnumParameter(p, q, a.title, a.names, a.order, a.condition) : nullptr;
}

CGuiObject* makeProgressEnum(CEnumParameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CProgressEnumParameter(p, a.title, a.names, a.condition) : nullptr;
}

CGuiObject* makeBool(CBoolParameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CGuiBoolParameter(p, a.title, a.names, a.condition) : nullptr;
}

CGuiObject* makeProgressBool(CBoolParameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CProgressBoolParameter(p, a.title, a.names, a.condition) : nullptr;
}

// Uses the title alone. Names, order and condition have no effect here, nor in the uint32, date
// and channel makers.
CGuiObject* makeFloat(CFloatParameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CGuiFloatParameter(p, a.title) : nullptr;
}

CGuiObject* makeUint32(CUint32Parameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CGuiUint32Parameter(p, a.title) : nullptr;
}

// Takes the same parameter type as makeUint32, so only the choice of maker makes the number show
// as a date.
CGuiObject* makeDate(CUint32Parameter* p, std::nullptr_t, const SRowArgs& a)
{
    return p ? new CGuiDateParameter(p, a.title) : nullptr;
}

// Needs no engine object and therefore never answers null.
CGuiObject* makeLabel(std::nullptr_t, std::nullptr_t, const SRowArgs& a)
{
    return new CGuiLabel(a.title, a.condition);
}

CGuiObject* makeChannel(CUint8Parameter* p, CUint8Parameter* q, const SRowArgs& a)
{
    return p && q ? new CGuiDualUint8Parameter(p, q, a.title) : nullptr;
}

// The receiver's object comes first. The row's arguments are ignored, its title included.
CGuiObject* makeTimeslots(CUint32Parameter* rx, CUint32Parameter* tx, const SRowArgs&)
{
    return rx && tx ? new CGuiTimeslotParameterDs1(rx, tx) : nullptr;
}

// Looks its objects up by a.port, which must already be a valid port. One missing object of the
// four drops the row.
CGuiObject* makeSonetRate(std::nullptr_t, std::nullptr_t, const SRowArgs& a)
{
    const int i = a.port;
    if (!ppParamRxSdhRate[i] || !ppParamTxSdhRate[i] || !ppParamRxPortType[i] || !ppParamTxPortType[i])
        return nullptr;
    return new CSonetRateParameter(ppParamRxSdhRate[i], ppParamTxSdhRate[i], ppParamRxPortType[i], ppParamTxPortType[i],
                                   a.title, a.condition);
}

// The placeholder is one shared object, so its address is enough to recognise it.
CGuiObject* withoutPlaceholder(CGuiObject* row)
{
    return row == &CGuiObjectGrid::g_EvilParam ? nullptr : row;
}

}  // namespace wexasetup
