/*
 * Builds the single column of measurement timing and error-performance rows for one port. The
 * constructor expands a row list in which each line names a make function, an engine array, a
 * condition array and the SDH and SONET names. The port indexes both arrays, and the naming read
 * at the start picks the list. The finished array goes to the grid, while the page keeps ownership
 * and deletes the rows in its destructor.
 */
#include "module-ui/setup/CMeasurementSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/strtable/QuorStrTable.h"

// The string table's pointers point into its block, so these lists follow a
// language switch.
namespace measurementsetup {
const char* const kTriggerMode[3] = {g_strMeasManual, g_strMeasTimed, g_strMeasAuto};
const char* const kDurationUnit[4] = {g_strMeasSeconds, g_strMeasMinutes, g_strMeasHours, g_strMeasDays};
}  // namespace measurementsetup

namespace {

using measurementsetup::kDurationUnit;
using measurementsetup::kTriggerMode;

// The value tables' names; the widget reads a name for every value of its
// parameter.
const char* const* const kPerfType = valuelabels::perfTypes().names;
const char* const* const kG826Level = valuelabels::g826Types().names;
const char* const* const kM2100Level = valuelabels::m2100Types().names;
// The argument picks the naming: false for SDH, true for SONET. Both lists are held so that each
// sheet can choose when it is built.
const char* const* const kG828Sdh = valuelabels::g828Types(false).names;
const char* const* const kG828Sonet = valuelabels::g828Types(true).names;
const char* const* const kG829Sdh = valuelabels::g829Types(false).names;
const char* const* const kG829Sonet = valuelabels::g829Types(true).names;
const char* const* const kM2101Sdh = valuelabels::m2101Types(false).names;
const char* const* const kM2101Sonet = valuelabels::m2101Types(true).names;

// All make functions take the same four arguments, used or not, because the row macro calls them
// in one form and only the pasted kind differs.
CGuiObject* makeEnum(CEnumParameter* parameter, CBoolParameter* condition, const char* title, const char* const* names)
{
    return parameter ? new CGuiEnumParameter(parameter, title, names, condition) : nullptr;
}

// A caption has no engine object, so it is always made and its slot is never null; the condition
// alone can hide it.
CGuiObject* makeLabel(CParameter*, CBoolParameter* condition, const char* title, const char* const*)
{
    return new CGuiLabel(title, condition);
}

// The date widget takes no condition, so one given in the row list has no effect here; the same
// holds for the two number kinds below.
CGuiObject* makeDate(CUint32Parameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiDateParameter(parameter, title) : nullptr;
}

CGuiObject* makeUint32(CUint32Parameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiUint32Parameter(parameter, title) : nullptr;
}

CGuiObject* makeFloat(CFloatParameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiFloatParameter(parameter, title) : nullptr;
}

// Each list line expands to +1, so the sum is the number of rows.
constexpr int kTableRows = 0
#define MEAS_ROW(Title, Kind, Array, Condition, SdhNames, SonetNames) +1
#include "module-ui/setup/MeasurementSetupRows.def"
#undef MEAS_ROW
    ;
// The second test ties the enum to the array: its last entry is 19, and 19 + 1 must equal the 20
// rows. It catches a changed count but not two lines swapped.
static_assert(kTableRows == CMeasurementSetup::ROWS && CMeasurementSetup::M2101_BISO + 1 == CMeasurementSetup::ROWS,
              "a row per slot");

// The row macro indexes its arrays by port, so a row without a condition or an object needs an
// array of nulls, not a plain null.
CBoolParameter* const kNone[2] = {nullptr, nullptr};
CParameter* const kNoObject[2] = {nullptr, nullptr};

}  // namespace

CMeasurementSetup::CMeasurementSetup(int port) : CConfigGridPage("Measurement")
{
    port = port == 1 ? 1 : 0;
    for (CGuiObject*& row : m_pRows)
        row = nullptr;
    // Read once: a sheet keeps its naming until it is built again.
    const bool sonet = signalsetup::flag(ppParamSonetMode, port);
    int slot = 0;
// List order decides the slot, and getRow() callers use the enum, so a line moved in the list must
// move in the enum too.
#define MEAS_ROW(Title, Kind, Array, Condition, SdhNames, SonetNames) \
    m_pRows[slot++] = make##Kind(Array[port], Condition[port], Title, sonet ? SonetNames : SdhNames);
#include "module-ui/setup/MeasurementSetupRows.def"
#undef MEAS_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CMeasurementSetup::~CMeasurementSetup()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    for (CGuiObject*& row : m_pRows) {
        // Slots never built are null, and deleting null does nothing, so no test is needed.
        delete row;
        row = nullptr;
    }
}
