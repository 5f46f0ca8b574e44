#include "module-ui/wexa/CWexaMeasurementSetup.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/PerfRxParams.h"
#include "engine/hw/ModuleGlobals.h"
#include "engine/measure/AppTriggerManager.h"
#include "module-ui/setup/CMeasurementSetup.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/wexa/WexaSetupRows.h"
#include "store/strtable/QuorStrTable.h"

#include <cstring>

using namespace wexa;
using namespace wexasetup;

namespace {

using measurementsetup::kDurationUnit;
using measurementsetup::kTriggerMode;

constexpr int kTableRows = 0
#define MEAS_ROW(Caption, Kind, Array, SdhNames, SonetNames, Condition, JitterOnly) +1
#include "module-ui/wexa/WexaMeasurementRows.def"
#undef MEAS_ROW
    ;
static_assert(kTableRows == CWexaMeasurementSetup::ROWS, "a row per slot");

bool flag(CBoolParameter* const* array, int port)
{
    return array[port] && array[port]->Read(CGuiObject::getGroup());
}

}  // namespace

CWexaMeasurementSetup::CWexaMeasurementSetup(int port) : CConfigGridPage("Measurement")
{
    port = port == 1 ? 1 : 0;
    // Both read once: the sheet keeps them until it is built again.
    const bool sonet = flag(ppParamSonetMode, port);
    const bool jitter = std::strcmp(g_szSDH_testmode, "jitter-2g5") == 0;
    int slot = 0;
#define MEAS_ROW(Caption, Kind, Array, SdhNames, SonetNames, Condition, JitterOnly) \
    m_pRows[slot++] =                                                               \
        JitterOnly && !jitter                                                       \
            ? nullptr                                                               \
            : make##Kind(Array[port], nullptr,                                      \
                         SRowArgs{port, Caption, sonet ? SonetNames : SdhNames, nullptr, Condition[port]});
#include "module-ui/wexa/WexaMeasurementRows.def"
#undef MEAS_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CWexaMeasurementSetup::~CWexaMeasurementSetup()
{
    // The rows' windows go first: a widget never outlives its window's object.
    destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}

CWexaGeneralSetup::CWexaGeneralSetup(const char* title, int port) : CConfigGridPage(title)
{
    port = port == 1 ? 1 : 0;
    int slot = 0;
#define GENERAL_ROW(Caption, Array, Names) \
    m_pRows[slot++] = makeBool(Array[port], nullptr, SRowArgs{port, Caption, Names, nullptr, nullptr});
#include "module-ui/wexa/WexaGeneralRows.def"
#undef GENERAL_ROW
    m_grid.SetParameters(m_pRows, ROWS, 1);
}

CWexaGeneralSetup::~CWexaGeneralSetup()
{
    destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}
