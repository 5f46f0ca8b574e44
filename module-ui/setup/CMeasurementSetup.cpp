#include "module-ui/setup/CMeasurementSetup.h"

#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"

namespace measurementsetup {
const char* const kTriggerMode[3] = {"Manual", "Timed", "Auto"};
const char* const kDurationUnit[4] = {"Seconds", "Minutes", "Hours", "Days"};
}  // namespace measurementsetup

namespace {

using measurementsetup::kDurationUnit;
using measurementsetup::kTriggerMode;

CGuiObject* makeEnum(CEnumParameter* parameter, CBoolParameter* condition, const char* title, const char* const* names)
{
    return parameter ? new CGuiEnumParameter(parameter, title, names, condition) : nullptr;
}

CGuiObject* makeLabel(CParameter*, CBoolParameter* condition, const char* title, const char* const*)
{
    return new CGuiLabel(title, condition);
}

CGuiObject* makeDate(CUint32Parameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiDateParameter(parameter, title) : nullptr;
}

CGuiObject* makeUint32(CUint32Parameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiUint32Parameter(parameter, title) : nullptr;
}

CBoolParameter* const kNone[2] = {nullptr, nullptr};
CParameter* const kNoObject[2] = {nullptr, nullptr};

}  // namespace

CMeasurementSetup::CMeasurementSetup(int port) : CConfigGridPage("Measurement")
{
    port = port == 1 ? 1 : 0;
    for (CGuiObject*& row : m_pRows)
        row = nullptr;
    int slot = 0;
#define MEAS_ROW(Title, Kind, Array, Condition, Names) \
    m_pRows[slot++] = make##Kind(Array[port], Condition[port], Title, Names);
#include "module-ui/setup/MeasurementSetupRows.def"
#undef MEAS_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CMeasurementSetup::~CMeasurementSetup()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    for (CGuiObject*& row : m_pRows) {
        delete row;
        row = nullptr;
    }
}
