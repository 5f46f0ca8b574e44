/*
 * Lets the user set up and start a multi-BERT sequence, and supplies the tool box that the results
 * page uses too. The setup page binds each pattern slot's engine parameters to a row of widgets.
 * Opening the page has the port's setup thread switch the configuration on, and closing it has the
 * thread switch it off. A start from either page goes through startMultiBert, which first looks
 * for an enabled slot. When the running parameter then reports the run, this page gives way to the
 * results page, while the tool box reads the engine's state on each reset to choose its buttons.
 */
#include "module-ui/wexa/CDs1MultiBertSetup.h"

#include "base/qolog.h"
#include "engine/blocks/bert/InjTxParams.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "gui/framework/CMainFrame.h"
#include "gui/framework/CPushButton.h"
#include "gui/scheme/UIScheme.h"
#include "module-ui/aux-pages/BrennUiScheme.h"
#include "module-ui/setup/CInjLabel.h"
#include "module-ui/setup/SetupRows.h"
#include "module-ui/wexa/Ds1MultiBertSetupThread.h"
#include "module-ui/wexa/WexaNames.h"
#include "module-ui/widgets/CConfigMsgBox.h"
#include "module-ui/widgets/CGuiBoolExecutable.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiObjectRow.h"
#include "module-ui/widgets/DeleteSlots.h"
#include "module-ui/widgets/ScreenStart.h"
#include "module-ui/widgets/ValueLabels.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

constexpr int kPleaseWaitFlags = 16;
constexpr unsigned long kRefusedFlags = 48;  // as the start's other refusals
const char* const kPatternTitles[CDs1MultiBertSetup::SLOTS] = {"Pattern 1", "Pattern 2", "Pattern 3", "Pattern 4",
                                                               "Pattern 5", "Pattern 6", "Pattern 7", "Pattern 8"};

// Port 0 has elements 0 to 7 and port 1 has 8 to 15, so port 1, slot 2 is element 10. The element
// may be null.
template <class TParam>
TParam* slotOf(TParam* const* array, int port, int slot)
{
    return array[port * CDs1MultiBertSetup::SLOTS + slot];
}

// An absent parameter reads as false, so the tool box treats a missing block as not running or not
// valid.
template <class TParam>
bool readBool(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p != nullptr && p->Read(0);
}

int validPort(int port)
{
    return port == 1 ? 1 : 0;
}

}  // namespace

CDs1MultiBertSetup::CDs1MultiBertSetup(int port) : CConfigGridPage(g_strWexaHierarchy), m_iPort(validPort(port))
{
    // The pattern widgets below are handed wexa::PRBSString, so the table is filled first.
    wexa::fillNameTables();
    using signalsetup::makeIf;
    // A row whose engine object is absent (its block not built) is not made.
    int n = 0;
    // The widgets go in from top to bottom: the title, eight slot rows, Continuous and Count. One
    // that is not made still takes its place as null, so the others keep their positions.
    m_pWidgets[n++] = new CGuiLabel("Multi-BERT Setup", nullptr);
    for (int slot = 0; slot < SLOTS; ++slot) {
        CEnumParameter* pattern = slotOf(ppParamDs1MultiBertPatt, m_iPort, slot);
        CUint32Parameter* time = slotOf(ppParamDs1MultiBertTime, m_iPort, slot);
        CBoolParameter* enabled = slotOf(ppParamDs1MultiBertEn, m_iPort, slot);
        CGuiObject** row = m_pRowMembers[slot];
        CGuiObject* members[ROW_MEMBERS] = {makeIf<CGuiReorderEnumParameter>(pattern != nullptr, pattern,
                                                                             kPatternTitles[slot], wexa::PRBSString,
                                                                             valuelabels::patternOrder(), nullptr),
                                            makeIf<CGuiUint32Parameter>(time != nullptr, time, g_strWexaTimeSec),
                                            makeIf<CGuiBoolParameter>(enabled != nullptr, enabled, "Enabled",
                                                                      CGuiBoolParameter::m_pStaticText, nullptr)};
        // The row object is given the array itself, not a copy of this list, so the pointers must
        // move to the member array; the local one ends with this pass of the loop.
        for (int i = 0; i < ROW_MEMBERS; ++i)
            row[i] = members[i];
        m_pWidgets[n++] = new CGuiObjectRow(row, ROW_MEMBERS, nullptr, true);
    }
    CBoolParameter* continuous = ppParamDs1MultiBertContinuous[m_iPort];
    CUint32Parameter* count = ppParamDs1MultiBertCount[m_iPort];
    m_pWidgets[n++] = makeIf<CGuiBoolParameter>(continuous != nullptr, continuous, "Continuous",
                                                CGuiBoolParameter::m_pStaticText, nullptr);
    m_pWidgets[n++] = makeIf<CGuiUint32Parameter>(count != nullptr, count, "Count");
    m_grid.SetParameters(m_pWidgets, WIDGETS, 1);
    if (CBoolParameter* running = ppDs1MultiBertParamMeasure[m_iPort])
        m_pRunning = new CGuiBoolExecutable(this, ID_RUNNING, running, false);
}

CDs1MultiBertSetup::~CDs1MultiBertSetup()
{
    // The window goes while the widgets it shows still exist, and the rows go before the members
    // they point to.
    destroyWindow(0);
    delete m_pRunning;
    deleteSlots(m_pWidgets);
    // The rows cleared the slots of what they deleted.
    for (auto& row : m_pRowMembers)
        deleteSlots(row);
}

// The work is left to the port's thread, which runs under a please-wait box. The direction is set
// before the request, so that the thread finds it when it runs. Without a thread nothing is
// configured and no box appears.
void CDs1MultiBertSetup::configure(bool on)
{
    CDs1MultiBertSetupThread* thread = CDs1MultiBertSetupThread::of(m_iPort);
    if (thread == nullptr)
        return;
    thread->setOn(on);
    requestUnderBox(thread, wexa::POPUP_PLEASE_WAIT, kPleaseWaitFlags);
}

int CDs1MultiBertSetup::onCreateChild()
{
    configure(true);
    return CConfigGridPage::onCreateChild();
}

int CDs1MultiBertSetup::onClose()
{
    CMainFrame* frame = AfxGetMainFrame();
    // The switch-off is skipped only when a frame exists and says it is shutting down; without a
    // frame it is still requested.
    if (frame == nullptr || !frame->isShuttingDown())
        configure(false);
    return CConfigGridPage::onClose();
}

int CDs1MultiBertSetup::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // A hidden page leaves these commands alone, so a run that begins elsewhere does not make it
    // jump to the results. The base class gets the command in either case.
    if (isWindowVisible(0)) {
        if (id == CDs1MultiBertToolbox::ID_START && code == 0) {
            // A successful start does not change the page here; that waits for ID_RUNNING with
            // code 1. Any other code of ID_RUNNING leaves the page where it is.
            CDs1MultiBertToolbox::startMultiBert(m_iPort, this);
        } else if (id == ID_RUNNING && code == 1) {
            gotoPage(PAGE_RESULTS, nullptr, 0, 1, 0, 0);
        } else if ((id == CDs1MultiBertToolbox::ID_ERROR || id == CDs1MultiBertToolbox::ID_ALARM ||
                    id == CDs1MultiBertToolbox::ID_INJECTION) &&
                   code == 0) {
            if (CMainFrame* frame = AfxGetMainFrame())
                postWndMessage(frame, MSG_COMMAND, static_cast<WPARAM>(id | (code << 16)),
                               reinterpret_cast<LPARAM>(getHwnd()));
        }
    }
    return CConfigGridPage::onCommand(id, code, sender);
}

int CDs1MultiBertSetup::getTopNavigationText(char* buf, size_t size)
{
    // With a null buffer nothing is written, yet the return value is still 1.
    if (buf)
        std::snprintf(buf, size, "%s", "Home>DS1>Tools>Multi-BERT");
    return 1;
}

CToolBox* CDs1MultiBertSetup::allocToolBox()
{
    return new CDs1MultiBertToolbox(m_iPort, "CDs1MultiBertToolbox", this);
}

// ---- the tool box ----

namespace {

// Start and Stop both have pitch 0 and share the top place, which works because resetContent shows
// just one of them at a time.
struct STool {
    int id;
    const char* caption;
    int pitch;  // places below the top
    const char* image;
};

// Each button's image is an entry of the module's image-name table.
STool toolAt(int i)
{
    // The array is local and not static, so captions and images are read anew on each call. The
    // index is not checked and must be 0 to 4.
    const STool tools[] = {
        {CDs1MultiBertToolbox::ID_START, g_strWexaStart, 0, g_pBrennuiSetup->image[16]},
        {CDs1MultiBertToolbox::ID_STOP, g_strWexaStop, 0, g_pBrennuiSetup->image[17]},
        {CDs1MultiBertToolbox::ID_ERROR, g_strWexaErrInj, 1, g_pBrennuiSetup->image[18]},
        {CDs1MultiBertToolbox::ID_ALARM, g_strWexaAlarm, 2, g_pBrennuiSetup->image[19]},
        {CDs1MultiBertToolbox::ID_INJECTION, g_strWexaSetInjection, 3, g_pBrennuiSetup->image[20]},
    };
    return tools[i];
}
// This must equal the number of rows in toolAt, as createTools uses it as the bound for the index.
constexpr int kTools = 5;

}  // namespace

CDs1MultiBertToolbox::CDs1MultiBertToolbox(int port, const char* name, CWnd* target)
    : CToolBox(name, target), m_iPort(validPort(port))
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

CDs1MultiBertToolbox::~CDs1MultiBertToolbox()
{
    quorlog(3, "start ...");
    quorlog(3, "done!");
}

// Returns false if no slot is enabled, otherwise whatever BrennScreenStart answers. The search
// ends at the first enabled slot, and an absent parameter counts as not enabled.
bool CDs1MultiBertToolbox::startMultiBert(int port, CWnd* owner)
{
    const int p = validPort(port);
    bool enabled = false;
    for (int slot = 0; slot < CDs1MultiBertSetup::SLOTS && !enabled; ++slot) {
        CBoolParameter* on = slotOf(ppParamDs1MultiBertEn, p, slot);
        enabled = on != nullptr && on->Read(CGuiObject::getGroup());
    }
    // Without a slot the sequence would end at once, with nothing measured.
    if (!enabled && ppDs1MultiBertStatusTrigStart[p] != nullptr) {
        // Without an owner the start is refused silently, and the return value is the only sign.
        if (owner != nullptr)
            owner->popInfoDialog(kScreenStartRefusedPopup, "Error", NO_SLOT_TEXT, 0, -1, nullptr, kRefusedFlags, 0);
        return false;
    }
    return BrennScreenStart(ppDs1MultiBertStatusTrigStart[p], p, owner);
}

int CDs1MultiBertToolbox::createTools()
{
    if (CToolBox::createTools() != 0)
        return -1;
    const int pitch = g_stUIScheme.toolBoxRowPitch;
    for (int i = 0; i < kTools; ++i) {
        const STool t = toolAt(i);
        // The place is counted in row pitches from the top: with a top of 10 and a pitch of 50,
        // Alarm, at place 2, lands at 110. The first button that fails ends the work with -1, and
        // those already added stay.
        if (!addToolButton(t.id, t.caption, t.image, m_rcTools.top + t.pitch * pitch, 0x10002))
            return -1;
    }
    return 0;
}

int CDs1MultiBertToolbox::resetContent(int id)
{
    CToolBox::resetContent(id);
    const bool running = readBool(ppDs1MultiBertParamMeasure, m_iPort);
    const bool errorValid = readBool(ppParamTxInjErrorTypeValid, m_iPort);
    const bool alarmValid = readBool(ppParamTxInjAlarmTypeValid, m_iPort);
    // Touches the window only if its visibility really changes; the comparison with 0 turns the
    // answer into a bool first. The button is returned even when hidden, so its caption is kept up
    // to date as well, and null means there is no such button.
    auto show = [this](int button, bool visible) {
        CWnd* w = getChild(button);
        if (w && (w->isWindowVisible(0) != 0) != visible)
            w->showWindow(visible ? SW_SHOW : SW_HIDE, 0);
        return w;
    };
    show(ID_START, !running);
    show(ID_STOP, running);
    // A null name (no choice the tables know) leaves the caption.
    if (CWnd* b = show(ID_ERROR, errorValid))
        if (const char* name = CInjLabel::getErrorType(m_iPort))
            b->setCaption(name);
    if (CWnd* b = show(ID_ALARM, alarmValid))
        if (const char* name = CInjLabel::getAlarmType(m_iPort))
            b->setCaption(name);
    // One valid type is enough: with only the alarm type valid, Error is hidden while Alarm and
    // this button show.
    show(ID_INJECTION, errorValid || alarmValid);
    return 0;
}
