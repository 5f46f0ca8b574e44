/*
 * Runs the wander page as two grids of widgets bound to one port's engine parameters and results.
 * The constructor expands the row lists of the included .def files into widget arrays and then
 * sets a watch on the measurement switch. Creating the child windows requests the wander mode and
 * starts a timer that refreshes the results; closing requests the mode off again. Start and Stop
 * only trigger the engine: the page reacts when the switch itself changes and the watch sends
 * ID_MEASURE_CHANGED.
 */
#include "module-ui/tools/jitter/CWanderMeasSheet.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/hw/RegisterMap.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/values/ValueNames.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/tools/jitter/ModeSetupPages.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "module-ui/widgets/CGuiTimeLabels.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/ScreenStart.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <cstring>

namespace wander {

namespace {

// NAME drops its Value argument, so the position of a row in the list alone ties a text to its
// number. The tables are not const because fillNameTables writes into them.
#define NAME_TABLE(Table, Count) const char* Table[Count] = {
#define NAME(Value, Text) Text,
#define END_TABLE(Table) \
    }                    \
    ;
#include "module-ui/tools/jitter/WanderNames.def"
#undef NAME_TABLE
#undef NAME
#undef END_TABLE
const char* const kLineCode2MNames[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const kLineCode1M5Names[] = {
#include "engine/values/LineCodesB8zs.def"
};

constexpr DWORD kErrorFlags = 0x30;
constexpr DWORD kWarningFlags = 0x20;
constexpr int kDurationLabelWidth = 260;
constexpr int kDurationPercent[CWanderMeasSheet::DURATION_MEMBERS] = {80, 20};
const char* const kTitle = "Wander Measurement";
const char* const kTieFormat = "%.0f ns";

// A null array gives null, but the port is not checked: callers pass m_nPort, which the
// constructor limits to 0 or 1.
template <class T>
T* at(T* const* slots, int port)
{
    return slots != nullptr ? slots[port] : nullptr;
}

// A parameter that is not built reads as false, so callers need no null test of their own.
template <class T>
bool reads(T* p)
{
    return p != nullptr && p->Read(0);
}

// A result that is valid and true.
bool holds(CBoolResult* r)
{
    return r != nullptr && r->IsValid(0) && r->Read(0);
}

// The TIE records of a rate go under this name only when it is a plain one.
class CWanderFileNameParameter : public CGuiStringParameter {
public:
    using CGuiStringParameter::CGuiStringParameter;
    bool setValue(const char* text) override { return isPlainFileName(text) && CGuiStringParameter::setValue(text); }
};

// Returns null when the parameter is missing, which leaves the row's slot empty instead of binding
// a widget to nothing.
template <class TWidget, class TParam, class... TArgs>
CGuiObject* makeOn(TParam* p, TArgs&&... args)
{
    return p != nullptr ? new TWidget(p, std::forward<TArgs>(args)...) : nullptr;
}

}  // namespace

// The tables are shared by all pages of this class and take the string pointers as they stand at
// the call. The page constructor therefore calls this before it hands the tables to any widget.
void fillNameTables()
{
    kClockPortNames[0] = g_pUnbalancedRx2Str;
    kClockPortNames[1] = g_pBalancedRx2Str;
    kTerminationNames[0] = g_pTerminatedStr;
    kTerminationNames[1] = g_pMonitorStr;
    kTerminationNames[2] = g_pBridgeStr;
    kModeNames[0] = g_pManualStr;
    kModeNames[1] = g_pTimedStr;
}

const char* terminationName(int value)
{
    constexpr int count = sizeof kTerminationNames / sizeof kTerminationNames[0];
    return value >= 0 && value < count ? kTerminationNames[value] : "?";
}

bool isPlainFileName(const char* name)
{
    // Refusing a leading dot also rules out "." and "..", not just hidden files.
    if (name == nullptr || name[0] == '\0' || name[0] == '.')
        return false;
    const size_t length = std::strlen(name);
    // The length counts bytes: 40 are accepted, 41 are not.
    if (length > static_cast<size_t>(FILENAME_LENGTH))
        return false;
    for (size_t i = 0; i < length; ++i) {
        // The cast matters where char is signed: a byte such as 0xC3 would be negative, fall below
        // 0x20 and be refused. As unsigned it is 195 and passes, so names in UTF-8 are accepted.
        const unsigned char c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

}  // namespace wander

using namespace wander;

CWanderMeasSheet::CWanderMeasSheet(int port)
    : CConfigPage(kTitle, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_nPort(port == 1 ? 1 : 0)
{
    fillNameTables();
    const int p = m_nPort;
    // Each row macro advances n even when its widget is null, so an entry keeps its index whatever
    // the engine has built. The writes are not range checked: the row list must not yield more
    // than SETUP_ENTRIES entries.
    int n = 0;
    // An entry whose engine object is not built stays empty.
#define LABEL(Label) m_pSetup[n++] = new CGuiLabel(Label, nullptr);
#define ENUM(Label, Param, Names) m_pSetup[n++] = makeOn<CGuiEnumParameter>(at(Param, p), Label, Names, nullptr);
// Joins a number and its unit into one row and takes one setup entry. m_pDuration holds a single
// pair, so the row list can use this macro only once. Either member may be null. The unit has an
// empty label of width 1, which leaves its share of the row to the list of units.
#define DURATION(Label, Number, Unit, Names)                                           \
    {                                                                                  \
        CGuiObject* number = makeOn<CGuiUint32Parameter>(at(Number, p), Label);        \
        if (number != nullptr)                                                         \
            number->setLabelWidth(kDurationLabelWidth);                                \
        CGuiObject* unit = makeOn<CGuiEnumParameter>(at(Unit, p), "", Names, nullptr); \
        if (unit != nullptr)                                                           \
            unit->setLabelWidth(1);                                                    \
        m_pDuration[0] = number;                                                       \
        m_pDuration[1] = unit;                                                         \
        auto* row = new CGuiObjectRow(m_pDuration, DURATION_MEMBERS, nullptr, true);   \
        for (int i = 0; i < DURATION_MEMBERS; ++i)                                     \
            row->setPercentWidth(i, kDurationPercent[i]);                              \
        m_pSetup[n++] = row;                                                           \
    }
// Takes three setup entries: the save switch, the sample rate and the file name. The rate is
// pasted into the parameter names, so SAVE(2M) binds ppParamRx2MWanderSave, ppParamRx2MWanderRate
// and ppParamRx2MWanderFilename.
#define SAVE(Rate)                                                                                                     \
    m_pSetup[n++] = makeOn<CGuiBoolParameter>(at(ppParamRx##Rate##WanderSave, p), g_pSaveTieStr, kSaveNames, nullptr); \
    m_pSetup[n++] =                                                                                                    \
        makeOn<CGuiEnumParameter>(at(ppParamRx##Rate##WanderRate, p), g_pSampleRateStr, kRateNames, nullptr);          \
    m_pSetup[n++] = makeOn<CWanderFileNameParameter>(at(ppParamRx##Rate##WanderFilename, p), g_pFilenameStr,           \
                                                     FILENAME_LENGTH, nullptr);
#include "module-ui/tools/jitter/WanderSetupRows.def"
#undef SAVE
#undef DURATION
#undef ENUM
#undef LABEL
    n = 0;
#define ELAPSED(Result) m_pResults[n++] = makeOn<CGuiETResult>(at(Result, p));
// The increment stands outside the if, so a missing result leaves a gap and the later rows keep
// their places.
#define TIE(Label, Result)                                       \
    if (CFloatResult* r = at(Result, p)) {                       \
        auto* w = new CGuiFloatResult(nullptr, Label, r, false); \
        w->setFormat(kTieFormat);                                \
        m_pResults[n] = w;                                       \
    }                                                            \
    ++n;
#include "module-ui/tools/jitter/WanderResultRows.def"
#undef TIE
#undef ELAPSED
    // The five rows share the result grid's height, the last one whole.
    for (CGuiObject* w : m_pResults)
        if (w != nullptr)
            w->setHeight(RESULT_HEIGHT / RESULT_ENTRIES);
    // Each result row is 130 / 5 = 26 high, so the five fill the grid exactly only as long as
    // there is no vertical margin.
    for (CGuiObjectGrid* grid : {&m_setup, &m_results}) {
        grid->setVMargin(0);
        grid->setHMargin(1);
    }
    m_setup.SetParameters(m_pSetup, SETUP_ENTRIES, 1);
    m_results.SetParameters(m_pResults, RESULT_ENTRIES, 1);
    // The watch is made last, because from here on a change of the switch can send a command to
    // the page, whose handler uses both grids. Without the parameter there is no watch and
    // m_pMeasure stays null.
    if (CBoolParameter* measure = at(ppWanderMeasParamMeasure, p))
        m_pMeasure = new CGuiBoolExecutable(this, ID_MEASURE_CHANGED, measure, false);
}

CWanderMeasSheet::~CWanderMeasSheet()
{
    // The watch goes first: no engine thread posts to a page on its way out.
    delete m_pMeasure;
    m_pMeasure = nullptr;
    // Within the destructor this call reaches the class's own destroyWindow, so the windows of
    // both grids are gone before the widgets they show are deleted below.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    // The duration row is among these entries and must be deleted before the m_pDuration slots are
    // swept, or its members would be deleted twice.
    deleteSlots(m_pSetup);
    // The row cleared the slots of what it deleted.
    deleteSlots(m_pDuration);
    deleteSlots(m_pResults);
}

int CWanderMeasSheet::destroyWindow(int flag)
{
    m_setup.destroyWindow(0);
    m_results.destroyWindow(0);
    return CConfigPage::destroyWindow(flag);
}

int CWanderMeasSheet::onCreateChild()
{
    // This only requests the switch and returns at once, so the page is built while the engine may
    // still be changing mode.
    modesetup::switchMode(modesetup::UNIT_WANDER_SHEET, m_nPort, true);
    setTimer(TIMER_ID, TIMER_TICKS);
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    // The results take a strip of 130 at the bottom and the setup gets the rest: in a client area
    // 400 high, 270 go to the setup and the results start at 270.
    m_setup.createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top - RESULT_HEIGHT, SETUP_GRID_ID, this,
                         WS_VISIBLE, 0);
    m_results.createWindow(rc.left, rc.bottom - RESULT_HEIGHT, rc.right - rc.left, RESULT_HEIGHT, RESULT_GRID_ID, this,
                           WS_VISIBLE, 0);
    return CConfigPage::onCreateChild();
}

void CWanderMeasSheet::showError(const char* text)
{
    popInfoDialog(POPUP_ERROR, g_pBrennErrorStr, text, 0, 0, nullptr, kErrorFlags, 0);
}

void CWanderMeasSheet::reportEnd()
{
    const int p = m_nPort;
    // The watch reports both directions of the switch. While it still reads true a measurement has
    // begun, and there is no end to report.
    if (reads(at(ppWanderMeasParamMeasure, p)))
        return;
    // Any one of the five save flags is enough. Without a saved record the end state is not shown
    // at all.
    const bool saving = reads(at(ppParamRx1M5WanderSaveEnabled, p)) || reads(at(ppParamRx2MWanderSaveEnabled, p)) ||
                        reads(at(ppParamRx34MWanderSaveEnabled, p)) || reads(at(ppParamRx45MWanderSaveEnabled, p)) ||
                        reads(at(ppParamRxSdhWanderSaveEnabled, p));
    CEnumResult* state = at(ppResultWanderState, p);
    if (!saving || state == nullptr || !state->IsValid(0))
        return;
    // States that the list does not name fall to the default and end without a message.
    switch (state->Read(0)) {
#define END_STATE(State, Text) \
    case State:                \
        showError(Text);       \
        break;
#include "module-ui/tools/jitter/WanderEndStates.def"
#undef END_STATE
    default: break;
    }
}

// The order of the tests decides what a command means. UICODE_CHANGED comes first, so a changed
// widget just refreshes the page, whatever its id. ID_MEASURE_CHANGED is taken with any other
// code, whereas Start and Stop act only on code 0.
int CWanderMeasSheet::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const int p = m_nPort;
    if (code == UICODE_CHANGED) {
        updateData();
        return 0;
    }
    if (id == ID_MEASURE_CHANGED) {
        reportEnd();
        resetToolBox(-1);
        updateData();
        return 0;
    }
    if (code != 0)
        return CConfigPage::onCommand(id, code, sender);
    if (id == ID_START) {
        // On a lost module link the results stand as the link left them:
        // the start is refused for the link, not for a stale loss.
        const bool live = !ModuleLinkLost();
        // The tests are chained so that one press shows at most one error here; when both inputs
        // are lost, the Rx1 text wins.
        if (live && holds(at(ppResultLosCur, p)))
            showError(g_pErrorCannotStartTestDueToRx1LosStr);
        else if (live && holds(at(ppResultWanderExtClockSyncLossCur, p)))
            showError(g_pErrorCannotStartTestDueToRx2LosStr);
        else
            BrennScreenStart(at(ppWanderMeasStatusTrigStart, p), p, this);
        return 0;
    }
    if (id == ID_STOP) {
        // Nothing on the page changes here. The tool box is reset only when the engine has turned
        // its switch off and ID_MEASURE_CHANGED arrives.
        if (CBoolStatusEvent* stop = at(ppWanderMeasStatusTrigStop, p))
            stop->FireEvent();
        return 0;
    }
    return CConfigPage::onCommand(id, code, sender);
}

int CWanderMeasSheet::onTimer(int id)
{
    if (id != TIMER_ID)
        return CConfigPage::onTimer(id);
    // Only the results are polled; the setup rows are refreshed by updateData on a change.
    m_results.updateResult();
    return 0;
}

int CWanderMeasSheet::onClose()
{
    // Undoes the request made in onCreateChild, with the same unit and port so that the same
    // thread object handles both.
    modesetup::switchMode(modesetup::UNIT_WANDER_SHEET, m_nPort, false);
    return CConfigPage::onClose();
}

int CWanderMeasSheet::isAbleClose(int force)
{
    // A forced close passes even while a measurement runs.
    if (force || !reads(at(ppWanderMeasParamMeasure, m_nPort)))
        return 1;
    // With a popup already open no second warning is added, but the close is still refused.
    if (!getPopupDialog(0))
        popInfoDialog(POPUP_WARNING, g_strWarning, g_pPleaseStopTheWanderMeasurementFirstStr, 0, 0, nullptr,
                      kWarningFlags, 0);
    return 0;
}

int CWanderMeasSheet::getTopNavigationText(char* buf, size_t size)
{
    if (buf != nullptr && size > 0)
        std::snprintf(buf, size, "%s", kTitle);
    return 1;
}

CToolBox* CWanderMeasSheet::allocToolBox()
{
    return new CWanderToolBox(m_nPort, "WanderToolbox", this);
}

void CWanderMeasSheet::updateData()
{
    m_setup.updateData();
    m_results.updateData();
}

// ---- the tool box ----

CWanderToolBox::CWanderToolBox(int port, const char* name, CWnd* target)
    : CScanToolBox(name, target, ppWanderMeasParamMeasure, port, ID_START, ID_STOP)
{
}
