/*
 * Builds the two widget grids of the timing sheet from the engine's per-port parameters and
 * results. Each constructor looks up its port's objects, makes a widget for those that exist and
 * hands the rows to its base grid; each destructor takes the window down and then deletes the
 * rows. Names, order, verdicts and colours come from one table file, included with a different
 * macro for each use.
 */
#include "module-ui/aux-pages/CApsTimingGrids.h"

#include "engine/blocks/aps/ApsRxParams.h"
#include "engine/blocks/aps/ApsRxResults.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/GridSlots.h"
#include "store/strtable/QuorStrTable.h"

namespace {

// Every value but 1 selects port 0, which keeps the index within the two ports.
int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// A widget only over an object that exists (a port without the APS block has none).
template <class TWidget, class... TArgs>
CGuiObject* makeIf(bool exists, TArgs&&... args)
{
    // The arguments are evaluated even when no widget is made, so callers may pass null pointers
    // but must not dereference them in the call.
    return exists ? new TWidget(static_cast<TArgs&&>(args)...) : nullptr;
}

}  // namespace

const int32_t CApsTimingSetupGrid::nApsSensorOrder[SENSORS] = {
#define APS_ORDER(Value) Value,
#include "module-ui/aux-pages/ApsTimingTables.def"
};

const char* CApsTimingSetupGrid::sensorName(int value, bool sonet)
{
    // Each APS_SENSOR entry becomes one case, so a value listed twice does not compile.
    switch (value) {
        // clang-format off
#define APS_SENSOR(Value, Sdh, Sonet) case Value: return sonet ? (Sonet) : (Sdh);
#include "module-ui/aux-pages/ApsTimingTables.def"
    // clang-format on
    default: return nullptr;
    }
}

CApsTimingSetupGrid::CApsTimingSetupGrid(int port)
{
    const int p = portOf(port);
    CBoolParameter* sonetMode = ppParamSonetMode[p];
    // Without the mode parameter the SDH names are used.
    const bool sonet = sonetMode && sonetMode->Read(CGuiObject::getGroup());
    // The index is the sensor value, not its place in the offered list; nApsSensorOrder holds that
    // order separately.
    for (int v = 0; v < SENSORS; ++v)
        m_pNames[v] = sensorName(v, sonet);

    CEnumParameter* sensor = ppParamRxApsSensor[p];
    CUint32Parameter* t1 = ppParamRxApsT1[p];
    CUint32Parameter* t2 = ppParamRxApsT2[p];
    CBoolParameter* repeat = ppParamRxApsRepeat[p];
    fillPlaceholders(m_pRows, ROWS);
    m_pRows[0] = new CGuiLabel(g_pSetupStr, nullptr);
    // A missing parameter leaves null in its own slot and the later rows do not move up, so
    // getRow(4) is the repeat row or null.
    m_pRows[1] = makeIf<CGuiReorderEnumParameter>(sensor != nullptr, sensor, g_pSensorStr,
                                                  static_cast<const char* const*>(m_pNames), nApsSensorOrder, nullptr);
    m_pRows[2] = makeIf<CGuiUint32Parameter>(t1 != nullptr, t1, g_pSwitchLimitStr);
    m_pRows[3] = makeIf<CGuiUint32Parameter>(t2 != nullptr, t2, g_pGateTimeStr);
    m_pRows[4] =
        makeIf<CGuiBoolParameter>(repeat != nullptr, repeat, g_pRepeatStr, CGuiBoolParameter::m_pStaticText, nullptr);
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

CApsTimingSetupGrid::~CApsTimingSetupGrid()
{
    // The window goes first, while the widgets it shows still exist.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}

CApsTimingResultsGrid::CApsTimingResultsGrid(int port)
{
    const int p = portOf(port);
    // Colours are the system's, known only once the kit runs.
#define APS_VERDICT(Value, Name, Colour) \
    m_pVerdicts[Value] = (Name);         \
    m_colours[Value] = SysPixelIndex[Colour];
#include "module-ui/aux-pages/ApsTimingTables.def"

    CBoolParameter* repeat = ppParamRxApsRepeat[p];
    CUint32Result* time = ppResultApsTime[p];
    CUint32Result* maxTime = ppResultApsMaxTime[p];
    CUint32Result* minTime = ppResultApsMinTime[p];
    CEnumResult* verdict = ppResultApsResult[p];
    fillPlaceholders(m_pRows, ROWS);
    m_pRows[0] = new CGuiLabel(g_pResultsStr, nullptr);
    m_pRows[1] = makeIf<CGuiUint32Result>(time != nullptr, nullptr, g_pTimeMsStr, time, false);
    // This row and the next need the repeat parameter as well as their result, because the widget
    // is given it; the plain time row passes null there.
    m_pRows[2] = makeIf<CGuiUint32Result>(maxTime && repeat, repeat, g_pMaxTimeMsStr, maxTime, false);
    m_pRows[3] = makeIf<CGuiUint32Result>(minTime && repeat, repeat, g_pMinTimeMsStr, minTime, false);
    // Names and colours are both indexed by the verdict value, so a new verdict needs an entry in
    // both and a larger VERDICTS.
    m_pRows[4] = makeIf<CGuiEnumResult>(verdict != nullptr, nullptr, g_pResultStr, verdict,
                                        static_cast<const char* const*>(m_pVerdicts), VERDICTS,
                                        static_cast<const gal_pixel*>(m_colours));
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

CApsTimingResultsGrid::~CApsTimingResultsGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}
