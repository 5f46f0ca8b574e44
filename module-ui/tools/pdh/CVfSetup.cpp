#include "module-ui/tools/pdh/CVfSetup.h"

#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/aux-pages/CGuiVfDataResult.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/tools/pdh/GridRows.h"
#include "module-ui/tools/pdh/PdhPort.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiEnumExecutable.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "store/strtable/QuorStrTable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

using namespace pdhtools;

namespace {

// Refilled for every grid: the string-table names follow the language switch.
#define VF_NAMES(Table, ...) const char* Table[countOf(__VA_ARGS__)];
#include "module-ui/tools/pdh/VfNames.def"
#undef VF_NAMES

void fillNames()
{
#define VF_NAMES(Table, ...)                                  \
    {                                                         \
        const char* const names[] = {__VA_ARGS__};            \
        std::copy(std::begin(names), std::end(names), Table); \
    }
#include "module-ui/tools/pdh/VfNames.def"
#undef VF_NAMES
}

constexpr int kPleaseWaitFlags = 0x10;
constexpr std::nullptr_t NONE = nullptr;

template <class T>
T* at(T* const* array, int port)
{
    return array != nullptr ? array[port] : nullptr;
}
std::nullptr_t at(std::nullptr_t, int)
{
    return nullptr;
}

// ---- the setup rows' widgets; null without the parameter ----

CGuiObject* makeUint8(CUint8Parameter* p, const char* label, int)
{
    return p ? new CGuiUint8Parameter(p, label, nullptr) : nullptr;
}
CGuiObject* makeUint32(CUint32Parameter* p, const char* label, int)
{
    return p ? new CGuiUint32Parameter(p, label) : nullptr;
}
CGuiObject* makeFloat(CFloatParameter* p, const char* label, const char* unit)
{
    if (!p)
        return nullptr;
    auto* w = new CGuiFloatParameter(p, label);
    w->setUnit(unit);
    return w;
}
CGuiObject* makeEnum(CEnumParameter* p, const char* label, const char* const* names)
{
    return p ? new CGuiEnumParameter(p, label, names, nullptr) : nullptr;
}
CGuiObject* makeBits(CUint8Parameter* p, const char* label, int bits)
{
    return p ? new CGuiBinaryUint8Parameter(p, label, static_cast<uint8_t>(bits), nullptr) : nullptr;
}
CGuiObject* makeNone(std::nullptr_t, const char*, int)
{
    return nullptr;
}

// A setup row's display as a names table: its entries, or none.
template <size_t N>
const char* const* namesOf(const char* (&table)[N], int& size)
{
    size = static_cast<int>(N);
    return table;
}
const char* const* namesOf(int, int& size)
{
    size = 0;
    return nullptr;
}
// A unit is no names table.
const char* const* namesOf(const char*, int& size)
{
    size = 0;
    return nullptr;
}

// ---- the result rows' widgets; null without the result ----

CGuiObject* resultBinary(CUint8Result* r, CBoolParameter* shownWhile, std::nullptr_t, int, const char* label,
                         int digits)
{
    if (!r)
        return nullptr;
    auto* w = new CGuiUint8Result(shownWhile, label, r, false);
    w->setBase(RESULT_BASE_BIN, digits);
    return w;
}
CGuiObject* resultBinary(std::nullptr_t, std::nullptr_t, std::nullptr_t, int, const char*, int)
{
    return nullptr;
}
// The widget always draws eight binary digits.
CGuiObject* resultData(CUint8ArrayResult* r, std::nullptr_t, CUint8Parameter* channel, int offset, const char* label,
                       int)
{
    return r ? new CGuiVfDataResult(nullptr, label, r, channel, offset) : nullptr;
}
CGuiObject* resultUint32(CUint32Result* r, std::nullptr_t, std::nullptr_t, int, const char* label, const char* suffix)
{
    if (!r)
        return nullptr;
    auto* w = new CGuiUint32Result(nullptr, label, r, false);
    w->setSuffix(suffix);
    return w;
}
CGuiObject* resultFloat(CFloatResult* r, std::nullptr_t, std::nullptr_t, int, const char* label, const char* format,
                        const char* suffix)
{
    if (!r)
        return nullptr;
    auto* w = new CGuiFloatResult(nullptr, label, r, false);
    w->setFormat(format);
    w->setSuffix(suffix);
    return w;
}

CVfSetupThread* threadOf(int port)
{
    CVfSetupThread*& entry = pVfSetupThread[portOf(port)];
    if (entry == nullptr)
        entry = new CVfSetupThread(portOf(port));
    return entry;
}

// Sets the port's run direction and shows the please-wait box over it,
// which starts the run; the page goes on at once.
void switchVf(int port, bool on)
{
    CVfSetupThread* thread = threadOf(port);
    thread->setOn(on);
    requestUnderBox(thread, modesetup::POPUP_PLEASE_WAIT, kPleaseWaitFlags);
}

}  // namespace

// ---- the setup grid ----

CVfSetupGrid::CVfSetupGrid(int port, bool e1) : m_pWatches{}
{
    const int p = portOf(port);
    fillNames();
    setHMargin(0);
    setVMargin(0);
    fillPlaceholders(m_pRows);
    int slot = 0;
    m_pRows[slot++] = new CGuiLabel(g_pSetupStr, nullptr);
#define VF_SETUP_ROW(Label, E1Widget, E1Param, E1Display, Ds1Widget, Ds1Param, Ds1Display) \
    m_pRows[slot++] =                                                                      \
        e1 ? make##E1Widget(at(E1Param, p), Label, E1Display) : make##Ds1Widget(at(Ds1Param, p), Label, Ds1Display);
#include "module-ui/tools/pdh/VfSetupRows.def"
#undef VF_SETUP_ROW
    SetParameters(m_pRows, ROWS, 1);
    // The DS1 signalling types, also in the E1 form.
    CEnumParameter* types[2] = {at(ppParamTx1M5VfABCDType, p), at(ppParamTx1M5VfABType, p)};
    for (int i = 0; i < 2; ++i)
        if (types[i])
            m_pWatches[i] = new CGuiEnumExecutable(this, ID_SIGNALLING_CHANGED, types[i], false);
}

CVfSetupGrid::~CVfSetupGrid()
{
    // The watches go first: no engine thread posts to the grid after them.
    deleteSlots(m_pWatches);
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows);
}

int CVfSetupGrid::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (id == ID_SIGNALLING_CHANGED)
        updateData();
    return CGuiObjectGrid::onCommand(id, code, sender);
}

const char* const* CVfSetupGrid::names(bool e1, int slot, int* count)
{
    fillNames();
    int size = 0;
    const char* const* table = nullptr;
    int row = 1;
#define VF_SETUP_ROW(Label, E1Widget, E1Param, E1Display, Ds1Widget, Ds1Param, Ds1Display) \
    if (row++ == slot)                                                                     \
        table = e1 ? namesOf(E1Display, size) : namesOf(Ds1Display, size);
#include "module-ui/tools/pdh/VfSetupRows.def"
#undef VF_SETUP_ROW
    if (count)
        *count = size;
    return table;
}

// ---- the measurement grid ----

CVfMeasurementGrid::CVfMeasurementGrid(int port, bool e1)
{
    const int p = portOf(port);
    setHMargin(0);
    setVMargin(0);
    fillPlaceholders(m_pRows);
    int slot = 0;
    m_pRows[slot++] = new CGuiLabel(g_pResultsStr, nullptr);
#define VF_RESULT_ROW(Label, Widget, E1Result, E1Shown, E1Channel, E1Offset, Ds1Result, Ds1Shown, Ds1Channel, \
                      Ds1Offset, ...)                                                                         \
    m_pRows[slot++] =                                                                                         \
        e1 ? result##Widget(at(E1Result, p), at(E1Shown, p), at(E1Channel, p), E1Offset, Label, __VA_ARGS__)  \
           : result##Widget(at(Ds1Result, p), at(Ds1Shown, p), at(Ds1Channel, p), Ds1Offset, Label, __VA_ARGS__);
#include "module-ui/tools/pdh/VfResultRows.def"
#undef VF_RESULT_ROW
    SetParameters(m_pRows, ROWS, 1);
}

CVfMeasurementGrid::~CVfMeasurementGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows);
}

// ---- the page ----

CVfSetup::CVfSetup(int port, bool e1)
    : CConfigPage(g_pVfTasksStr, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(portOf(port)), m_bE1(e1),
      m_setup(port, e1), m_results(port, e1)
{
}

CVfSetup::~CVfSetup()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CVfSetup::destroyWindow(int flag)
{
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CConfigPage::destroyWindow(flag);
}

int CVfSetup::onCreateChild()
{
    // The switch runs while the page builds.
    switchVf(m_nPort, true);
    const int ret = CConfigPage::onCreateChild();
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    const int w = rc.right - rc.left;
    m_setup.createWindow(rc.left, rc.top, w, SETUP_HEIGHT, SETUP_ID, this, WS_VISIBLE, 0);
    m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, w, rc.bottom - SETUP_HEIGHT, RESULTS_ID, this, WS_VISIBLE,
                           0);
    return ret;
}

int CVfSetup::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        m_setup.updateData();
        m_results.updateData();
    }
    return CConfigPage::onCommand(id, code, sender);
}

int CVfSetup::onClose()
{
    // Nothing is written while the program shuts down.
    CMainFrame* frame = AfxGetMainFrame();
    if (frame == nullptr || !frame->isShuttingDown())
        switchVf(m_nPort, false);
    return CConfigPage::onClose();
}
