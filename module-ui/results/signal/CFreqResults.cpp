/*
 * Builds a one-column grid of frequency and clock slip results for one port out of a row table.
 * The constructor reads the port's naming and clock settings, then expands each table row into a
 * condition check and a widget maker chosen by the row's kind. Rows that do not apply become null
 * slots, which later steps skip. The destructor takes down the window before the widgets.
 */
#include "module-ui/results/signal/CFreqResults.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/Parameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

// The texts and pSlipAlarmResultColor are parallel: entry 0 is the good state, 1 and 2 are the
// faults, so a new state needs an entry in each array and a new count in FREQ_MAKE_slipref.
const char* const CFreqResults::sSlipAlarmRx2UnbalResult[3] = {"OK", "RX1 LOS", "RX2 Unbal loss of clock sync"};
const char* const CFreqResults::sSlipAlarmRx2BalResult[3] = {"OK", "RX1 LOS", "RX2 Bal loss of clock sync"};
gal_pixel CFreqResults::pSlipAlarmResultColor[3] = {};

namespace {

// A row's condition: none (always shown) without an array; a row whose
// array holds no element for the port is not built.
struct SCondition {
    CBoolParameter* parameter;
    bool present;
};

// A null array means no condition and the row is present; an array with an empty slot for the port
// means the row is absent. Both give a null parameter, so `present` is what tells them apart.
SCondition conditionOf(CBoolParameter* const* array, int port)
{
    if (!array)
        return {nullptr, true};
    return {array[port], array[port] != nullptr};
}

template <class TWidget>
TWidget* formatted(TWidget* w, const char* format)
{
    // A null format leaves the widget's own setting; returning the widget lets the makers use this
    // inside a conditional expression.
    if (format)
        w->setFormat(format);
    return w;
}

}  // namespace

#define FREQ_FULL_yes true
#define FREQ_FULL_no false

// One maker a kind; a result whose array holds no element leaves the slot empty.
#define FREQ_MAKE_label(Label, Result, Second, C, Format) new CGuiLabel(Label, C.parameter)
#define FREQ_MAKE_u64(Label, Result, Second, C, Format) \
    Result[port] ? new CGuiUint64Result(C.parameter, Label, Result[port], false) : nullptr
#define FREQ_MAKE_u32(Label, Result, Second, C, Format) \
    Result[port] ? new CGuiUint32Result(C.parameter, Label, Result[port], false) : nullptr
#define FREQ_MAKE_float(Label, Result, Second, C, Format) \
    Result[port] ? formatted(new CGuiFloatResult(C.parameter, Label, Result[port], false), Format) : nullptr
#define FREQ_MAKE_slip(Label, Result, Second, C, Format) \
    Result[port] ? formatted(new CGuiFloatResult(C.parameter, Label, Result[port], true), Format) : nullptr
// slipNames is a local of the constructor, so this maker works only where that name is in scope.
#define FREQ_MAKE_slipref(Label, Result, Second, C, Format) \
    Result[port] ? new CGuiEnumResult(C.parameter, Label, Result[port], slipNames, 3, pSlipAlarmResultColor) : nullptr
// Both results are needed; if either slot is empty, no widget is made.
#define FREQ_MAKE_leveldb(Label, Result, Second, C, Format)                                               \
    Result[port] && Second[port]                                                                          \
        ? formatted(new CGuiLevelDbResult(C.parameter, Label, Result[port], Second[port], false), Format) \
        : nullptr

CFreqResults::CFreqResults(int port, bool full)
{
    // Any port but 1 is taken as 0, so 2 or -1 shows port 0, and the array lookups below stay at
    // index 0 or 1.
    port = port == 1 ? 1 : 0;
    setVMargin(0);
    setHMargin(0);
    pSlipAlarmResultColor[0] = PIXEL_green;
    pSlipAlarmResultColor[1] = PIXEL_red;
    pSlipAlarmResultColor[2] = PIXEL_red;
    // A slot that no table row assigns keeps this placeholder, while a row that is left out
    // becomes null.
    for (CGuiObject*& row : m_ppRows)
        row = &CGuiObjectGrid::g_EvilParam;

    // Read once, so a grid already built keeps its labels when the mode changes. A missing
    // parameter counts as SDH.
    const bool sonet = ppParamSonetMode[port] && ppParamSonetMode[port]->Read(0);
    const char* const SDH_RATE_LABEL = sonet ? g_pSdhBpsStrSonet : g_pSdhBpsStrSdh;
    const bool balanced = ppParamTxClkExtPort[port] && ppParamTxClkExtPort[port]->Read(0) == 1;
    CBoolParameter* const* const always = nullptr;
    const char* const* slipNames = balanced ? sSlipAlarmRx2BalResult : sSlipAlarmRx2UnbalResult;

// A row marked `yes` in its Full column is dropped when `full` is false, before its maker is
// evaluated.
#define FREQ(Slot, Kind, Label, Result, Second, Validity, Format, Full)                                               \
    {                                                                                                                 \
        const SCondition c = conditionOf(Validity, port);                                                             \
        m_ppRows[Slot] =                                                                                              \
            (FREQ_FULL_##Full && !full) || !c.present ? nullptr : FREQ_MAKE_##Kind(Label, Result, Second, c, Format); \
    }
#include "module-ui/results/signal/FreqRows.def"
#undef FREQ

    for (CGuiObject* row : m_ppRows)
        if (row)
            row->setLabelWidth(LABEL_WIDTH);
    // The grid gets the slots only once they are filled and the label widths set.
    SetParameters(m_ppRows, ROWS, 1);
}

CFreqResults::~CFreqResults()
{
    // The rows' windows go first: a widget never outlives its window's object.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // Runs whether or not a window was ever created.
    deleteSlots(m_ppRows);
}
