/*
 * Shows the round-trip delay setup and results of one port and puts the actions in a tool box
 * beside them. Tool clicks arrive at the page's onCommand, which fires engine events, opens the
 * calibration box or switches the laser. The engine's measure flag is the shared state: its watch
 * posts ID_MEASURE_CHANGED, upon which the page refreshes both grids and resets the tool box. The
 * same flag keeps the page from closing while a measurement runs, unless the close is forced.
 */
#include "module-ui/aux-pages/CRtdPage.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTimingManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CPushButton.h"
#include "gui/framework/UiCodes.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/aux-pages/CRtdCalConfigBox.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr uint8_t kBank = 0;
constexpr DWORD kWarningFlags = 32;
constexpr DWORD kErrorFlags = 48;
constexpr DWORD kButtonStyle = 0x10002;  // hidden until the reset shows it
constexpr DWORD kButtonExStyle = 32;
constexpr int kToolRowHeight = 44;
constexpr int kLaserRowsUp = 4;
const char* const kPageName = "RtdTiming";
const char* const kOneDecimal = "%.01f ms";
const char* const kTwoDecimals = "%.02f ms";
const char* const kThreeDecimals = "%.03f ms";
constexpr float kThreeDecimalsFrom = 8448000.0f;
const char* const kNavigation[] = {">Home>PDH Tools>Round trip delay", ">Home>DS1/3 Tools>Round trip delay",
                                   ">Home>SDH/SONET Tools>Round trip delay"};

constexpr int kStates = 4;
// Shared by all results grids and indexed by the state result's value, so texts and colours must
// keep the same order.
const char* sRtdState[kStates] = {};
gal_pixel sRtdStateColour[kStates] = {};

// The names come from the string table and the colours from the kit's
// system colours, both of which are filled only at start-up.
void fillStateTables()
{
    sRtdState[0] = g_pRunningStr;
    sRtdState[1] = g_pFailedLoopbackTestStr;
    sRtdState[2] = g_pTimedOutStr;
    sRtdState[3] = g_pCompleteStr;
    sRtdStateColour[0] = PIXEL_green;
    sRtdStateColour[1] = PIXEL_red;
    sRtdStateColour[2] = PIXEL_red;
    sRtdStateColour[3] = PIXEL_green;
}

int portOf(int port)
{
    return port == 1 ? 1 : 0;
}

// Null when either the slot array or the port's entry is missing, so callers make one check. The
// port must already be 0 or 1.
template <class T>
T* at(T* const* slots, int port)
{
    return slots != nullptr ? slots[port] : nullptr;
}

// A missing parameter reads as false, so a port without a laser or a measure flag behaves as if it
// were off.
template <class T>
bool reads(T* const* slots, int port)
{
    T* p = at(slots, port);
    return p != nullptr && p->Read(kBank);
}

void fire(CBoolStatusEvent* const* events, int port)
{
    if (CBoolStatusEvent* e = at(events, port))
        e->FireEvent();
}

// The payload flags are tested first and win over the line rate. Otherwise a rate below 8448000
// gets two decimals, so 2048000 shows "%.02f ms" while 8448000 itself shows three. An unknown rate
// also gets three.
const char* formatFor(int port)
{
    if (reads(ppParamRxContains64k2m, port) || reads(ppParamRxContains64k1m5, port) ||
        reads(ppParamRxContains56k1m5, port))
        return kOneDecimal;
    CFloatParameter* rate = at(ppParamRxBitRate, port);
    if (rate != nullptr && rate->Read(kBank) < kThreeDecimalsFrom)
        return kTwoDecimals;
    return kThreeDecimals;
}

// Without a result there is no row, and the null goes into the grid's slot. The condition is
// handed to the widget; null means the row has none.
CGuiFloatResult* timeRow(CBoolParameter* condition, const char* label, CFloatResult* result, const char* format)
{
    if (result == nullptr)
        return nullptr;
    auto* row = new CGuiFloatResult(condition, label, result, false);
    row->setFormat(format);
    return row;
}

void layOut(CGuiObjectGrid& grid, CGuiObject** rows, int count)
{
    grid.setVMargin(0);
    grid.setHMargin(1);
    grid.SetParameters(rows, count, 1);
}

// The place fixes where a tool sits and the shown value when it is visible. Tools may share a
// place as long as their conditions exclude each other, as idle and running do.
enum EPlace { kFirstRow, kSecondRow, kLaserRow };
enum EShown { kIdle, kRunning, kLaserOff, kLaserOn };

// The caption is the address of a string pointer, so the text is read when the button is made, not
// when the table is built.
struct STool {
    int id;
    const char* const* caption;
    int image;
    EPlace place;
    EShown shown;
};

const STool kTools[] = {
#define RTD_TOOL(Id, Caption, Image, Place, Shown) {Id, &Caption, Image, Place, Shown},
#include "module-ui/aux-pages/RtdTools.def"
#undef RTD_TOOL
};

}  // namespace

// ---- the grids ----

CRtdTimingSetupGrid::CRtdTimingSetupGrid(int port)
{
    const int p = portOf(port);
    m_pRows[0] = new CGuiLabel(g_pSetupStr, nullptr);
    // A port without the repeat parameter gets the heading alone.
    if (CBoolParameter* repeat = at(ppParamRtdRepeat, p))
        m_pRows[1] = new CGuiBoolParameter(repeat, g_pRepeatStr, CGuiBoolParameter::m_pStaticText, nullptr);
    layOut(*this, m_pRows, ROWS);
}

CRtdTimingSetupGrid::~CRtdTimingSetupGrid()
{
    // The window goes first, because the grid still points at the rows deleted below.
    destroyWindow(0);
    for (CGuiObject*& w : m_pRows) {
        delete w;
        w = nullptr;
    }
}

CRtdTimingResultsGrid::CRtdTimingResultsGrid(int port) : m_pFormat(formatFor(portOf(port)))
{
    // Filled before the state row below is given the two tables.
    fillStateTables();
    const int p = portOf(port);
    // The maximum, minimum and average rows take the repeat setting as their condition; the plain
    // time row has none.
    CBoolParameter* repeat = at(ppParamRtdRepeat, p);
    m_pRows[0] = new CGuiLabel(g_pResultsStr, nullptr);
    m_pRows[1] = timeRow(nullptr, g_pTimeMsStr, at(ppResultRtdTime, p), m_pFormat);
    m_pRows[2] = timeRow(repeat, g_pMaxTimeMsStr, at(ppResultRtdMaxTime, p), m_pFormat);
    m_pRows[3] = timeRow(repeat, g_pMinTimeMsStr, at(ppResultRtdMinTime, p), m_pFormat);
    m_pRows[4] = timeRow(repeat, g_pAverageTimeMsStr, at(ppResultRtdAveTime, p), m_pFormat);
    if (CEnumResult* state = at(ppResultRtdState, p))
        m_pRows[5] = new CGuiEnumResult(nullptr, g_pResultStr, state, sRtdState, sRtdStateColour);
    layOut(*this, m_pRows, ROWS);
}

CRtdTimingResultsGrid::~CRtdTimingResultsGrid()
{
    // As in the setup grid, the window goes before the rows it shows.
    destroyWindow(0);
    for (CGuiObject*& w : m_pRows) {
        delete w;
        w = nullptr;
    }
}

// ---- the page ----

CRtdPage::CRtdPage(int port, eRtdPagePosition position)
    : CConfigPage(kPageName, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(portOf(port)),
      m_ePosition(position), m_results(m_nPort), m_setup(m_nPort)
{
    // The watch is tied to the page's lifetime rather than to its window's, and a port without a
    // measure flag has none.
    if (CBoolParameter* measure = at(ppRtdParamMeasure, m_nPort))
        m_pMeasure = new CGuiBoolExecutable(this, ID_MEASURE_CHANGED, measure, false);
}

CRtdPage::~CRtdPage()
{
    // The watch goes first: no engine thread posts to a page on its way out.
    delete m_pMeasure;
    m_pMeasure = nullptr;
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

int CRtdPage::destroyWindow(int flag)
{
    // The grids are members, so their windows are taken down here before the base destroys the
    // page's own.
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CConfigPage::destroyWindow(flag);
}

int CRtdPage::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    m_setup.createWindow(rc.left, rc.top, rc.right, SETUP_HEIGHT, SETUP_GRID_ID, this, WS_VISIBLE, 0);
    // Starts where the setup grid ends, so a change of SETUP_HEIGHT moves it along.
    m_results.createWindow(rc.left, rc.top + SETUP_HEIGHT, rc.right, RESULTS_HEIGHT, RESULTS_GRID_ID, this, WS_VISIBLE,
                           0);
    CConfigPage::onCreateChild();
    return 0;
}

void CRtdPage::start()
{
    CBoolStatusEvent* event = at(ppRtdStatusTrigStart, m_nPort);
    // The two cases differ: with no event there is nothing to start and the page stays silent,
    // while a refused start falls through to the error dialog.
    if (event == nullptr || AppFireTestStart(event, m_nPort))
        return;
    // Refused as the remote start is: no delay is measured without the module.
    popInfoDialog(POPUP_ERROR, "Error", kModuleLinkLostReason, 0, -1, nullptr, kErrorFlags, 0);
}

void CRtdPage::switchLaser(bool on)
{
    CParamManager* manager = at(ppParameterManager, m_nPort);
    CLaserBoolParameter* laser = at(ppParamTxSdhLaser, m_nPort);
    // Checked before StartWrite, so that each opened write ends in Execute or Recover.
    if (manager == nullptr || laser == nullptr)
        return;
    manager->StartWrite(kBank);
    // The written value is only a proposal until the vote; Execute then applies it.
    laser->Write(on, kBank);
    // A refusal keeps the laser as it was, without a message.
    if (manager->Vote(kBank))
        manager->Execute(kBank);
    else
        manager->Recover(kBank);
}

int CRtdPage::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (code == UICODE_CHANGED) {
        updateData();
    } else if (id == ID_MEASURE_CHANGED) {
        updateData();
        // The tools depend on the running flag just as the grids do, so they are reset with them.
        resetToolBox(-1);
    } else if (code == 0) {
        switch (id) {
        case ID_START: start(); break;
        case ID_STOP: fire(ppRtdStatusTrigStop, m_nPort); break;
        case ID_CALIBRATE: {
            auto* box = new CRtdCalConfigBox(m_nPort, this);
            // If show fails the box is still owned here and must be deleted; once shown, the page
            // no longer touches it.
            if (!box->show(CRtdCalConfigBox::DIALOG_ID, CRtdCalConfigBox::DIALOG_FLAGS, 0, 0))
                delete box;
            break;
        }
        case ID_LASER_ON: switchLaser(true); break;
        case ID_LASER_OFF: switchLaser(false); break;
        default: break;
        }
    }
    // Handled commands also go on to the base class, since no branch above returns.
    return CConfigPage::onCommand(id, code, sender);
}

int CRtdPage::isAbleClose(int force)
{
    // A forced close always succeeds, and so does one on a port without the measure flag.
    if (force || !reads(ppRtdParamMeasure, m_nPort))
        return 1;
    // The close is refused in any case, but the warning opens only if no popup is up, so repeated
    // attempts do not stack dialogs.
    if (!getPopupDialog(0))
        popInfoDialog(POPUP_WARNING, g_strWarning, "Please stop the RTD measurement first", 0, 0, nullptr,
                      kWarningFlags, 0);
    return 0;
}

int CRtdPage::getTopNavigationText(char* buf, size_t size)
{
    const int position = m_ePosition;
    // A position outside the table leaves the buffer untouched, though the method still returns 1.
    if (buf != nullptr && size > 0 && position >= 0 && position < static_cast<int>(std::size(kNavigation)))
        std::snprintf(buf, size, "%s", kNavigation[position]);
    return 1;
}

CToolBox* CRtdPage::allocToolBox()
{
    return new CRtdToolBox(m_nPort, "RtdToolbox", this);
}

void CRtdPage::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

// ---- the tool box ----

CRtdToolBox::CRtdToolBox(int port, const char* name, CWnd* target) : CToolBox(name, target), m_nPort(portOf(port)) {}

CRtdToolBox::~CRtdToolBox() = default;

int CRtdToolBox::createTools()
{
    // The base must have succeeded before toolsRect() is used for the layout.
    if (CToolBox::createTools() != 0)
        return -1;
    const int w = g_stUIScheme.toolBoxButtonWidth, h = g_stUIScheme.toolBoxButtonHeight;
    const RECT& area = toolsRect();
    const int x = (area.right - area.left - w) / 2;
    // Centres a button in its row: a height of 36 in a row of 44 leaves 4 above it.
    const int offset = (kToolRowHeight - h) / 2;
    for (const STool& t : kTools) {
        int y = area.top + offset;
        if (t.place == kSecondRow)
            y += kToolRowHeight;
        else if (t.place == kLaserRow)
            y = area.bottom - kLaserRowsUp * kToolRowHeight + offset;
        auto* button = new CPushButton(*t.caption, g_stBrennui.image[t.image]);
        if (!button->createWindow(x, y, w, h, t.id, this, kButtonStyle, kButtonExStyle)) {
            // A button whose window failed has no parent to look after it, so it is deleted here
            // and the whole creation reports failure.
            delete button;
            return -1;
        }
    }
    return 0;
}

// Works out each tool's visibility afresh from the engine's parameters, so no state is kept
// between calls. The laser tools need an optical port: with optical set and the laser off only the
// kLaserOff tools show, and without optical neither kind does.
int CRtdToolBox::resetContent(int id)
{
    CToolBox::resetContent(id);
    const bool running = reads(ppRtdParamMeasure, m_nPort);
    const bool optical = reads(ppParamTxOptical, m_nPort);
    const bool laser = reads(ppParamTxSdhLaser, m_nPort);
    for (const STool& t : kTools) {
        bool shown = false;
        switch (t.shown) {
        case kIdle: shown = !running; break;
        case kRunning: shown = running; break;
        case kLaserOff: shown = optical && !laser; break;
        case kLaserOn: shown = optical && laser; break;
        }
        CWnd* w = getChild(t.id);
        // Tools whose button does not exist are skipped, and those already in the right state are
        // left alone to avoid a redraw.
        if (w != nullptr && (w->isWindowVisible(0) != 0) != shown)
            w->showWindow(shown ? SW_SHOW : SW_HIDE, 0);
    }
    return 0;
}
