#include "module-ui/setup/CMeasurementSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826Types.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828Types.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829Types.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100Types.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101Types.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/blocks/perf/PerfTypes.h"
#include "engine/core/Parameter.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/setup/SignalReads.h"
#include "module-ui/widgets/CGuiDateParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "store/strtable/QuorStrTable.h"

#include <cstddef>
#include <cstdint>

// The string table's pointers point into its block, so these lists follow a
// language switch.
namespace measurementsetup {
const char* const kTriggerMode[3] = {g_strMeasManual, g_strMeasTimed, g_strMeasAuto};
const char* const kDurationUnit[4] = {g_strMeasSeconds, g_strMeasMinutes, g_strMeasHours, g_strMeasDays};
}  // namespace measurementsetup

namespace {

using measurementsetup::kDurationUnit;
using measurementsetup::kTriggerMode;

// The labels of the value tables' rows, which are in value order.
const char* const kPerfType[] = {
#define ANAL(Value, Name, Enum, Label) Label,
#include "engine/values/PerfTypes.def"
};
const char* const kG826Level[] = {
#define G826_TYPE(Value, Name, Enum, Label) Label,
#include "engine/values/G826Types.def"
};
const char* const kM2100Level[] = {
#define M2100_TYPE(Value, Name, Enum, Label) Label,
#include "engine/values/M2100Types.def"
};
#define SDH_LABEL(Value, Name, Enum, Sdh, Sonet) Sdh,
#define SONET_LABEL(Value, Name, Enum, Sdh, Sonet) Sonet,
const char* const kG828Sdh[] = {
#define G828_TYPE SDH_LABEL
#include "engine/values/G828Types.def"
};
const char* const kG828Sonet[] = {
#define G828_TYPE SONET_LABEL
#include "engine/values/G828Types.def"
};
const char* const kG829Sdh[] = {
#define G829_TYPE SDH_LABEL
#include "engine/values/G829Types.def"
};
const char* const kG829Sonet[] = {
#define G829_TYPE SONET_LABEL
#include "engine/values/G829Types.def"
};
const char* const kM2101Sdh[] = {
#define M2101_TYPE SDH_LABEL
#include "engine/values/M2101Types.def"
};
const char* const kM2101Sonet[] = {
#define M2101_TYPE SONET_LABEL
#include "engine/values/M2101Types.def"
};
#undef SDH_LABEL
#undef SONET_LABEL

template <size_t N>
constexpr int32_t count(const char* const (&)[N])
{
    return static_cast<int32_t>(N);
}
// The widget reads a name for every value of its parameter.
static_assert(count(kPerfType) == kAnalTypes, "a name per analysis");
static_assert(count(kG826Level) == kG826Types && count(kM2100Level) == kM2100Types, "a name per PDH level");
static_assert(count(kG828Sdh) == kG828Types && count(kG828Sonet) == kG828Types, "a name per G.828 level");
static_assert(count(kG829Sdh) == kG829Types && count(kG829Sonet) == kG829Types, "a name per G.829 level");
static_assert(count(kM2101Sdh) == kM2101Types && count(kM2101Sonet) == kM2101Types, "a name per M.2101 level");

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

CGuiObject* makeFloat(CFloatParameter* parameter, CBoolParameter*, const char* title, const char* const*)
{
    return parameter ? new CGuiFloatParameter(parameter, title) : nullptr;
}

constexpr int kTableRows = 0
#define MEAS_ROW(Title, Kind, Array, Condition, SdhNames, SonetNames) +1
#include "module-ui/setup/MeasurementSetupRows.def"
#undef MEAS_ROW
    ;
static_assert(kTableRows == CMeasurementSetup::ROWS && CMeasurementSetup::M2101_BISO + 1 == CMeasurementSetup::ROWS,
              "a row per slot");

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
        delete row;
        row = nullptr;
    }
}
