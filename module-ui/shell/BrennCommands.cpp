// The module frame's commands: the tool box's, the top bar's, the menu's and
// the notification hooks', the start with its jump to the results page, the
// start of every instance and the reactions to closed popups.
#include "base/qolog.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/LaserBoolParameter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/CInfoDialog.h"
#include "gui/framework/CMainPage.h"
#include "gui/framework/CMenuEntry.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/framework/UiCodes.h"
#include "module-ui/engine/PendingArrays.h"
#include "module-ui/shell/BrennEdition.h"
#include "module-ui/shell/BrennMainFrame.h"
#include "module-ui/shell/KestaMenuEntry_sdh.h"
#include "module-ui/wexa/CAutoPrbsBox.h"
#include "module-ui/wexa/CWexaDs1AutoConfigBox.h"
#include "module-ui/wexa/CWexaDs3AutoConfigBox.h"
#include "module-ui/wexa/CWexaInjectBox.h"
#include "module-ui/wexa/CWexaSonetAutoConfigBox.h"
#include "module-ui/wexa/WexaSetupThreads.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/CGuiRemoteUpdate.h"
#include "module-ui/widgets/ScreenStart.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int32_t kInf = 2;
constexpr int kPopupAutoPrbs = 43006;
constexpr int kPopupAutoConfig = 43007;
constexpr int kPopupInject = 43014;
constexpr int kPopupError = 43000;
// Shares its number with the error box; onPopupClosed has no branch for it, so closing either has
// no follow-up there.
constexpr int kPopupInfo = 43000;
// The information box that tells the History key's clear: medium size, two
// seconds unless OK ends it first.
constexpr DWORD kInfoFlags = 48;
constexpr int kInfoTenths = 20;

// A missing object reads as false, so callers treat a port without it as switched off. The index
// is not checked: port must be a valid slot of the array.
template <class TParam>
bool readBool(TParam* const* array, int port)
{
    TParam* p = array[port];
    return p != nullptr && p->Read(CGuiObject::getGroup());
}

// Gives 0 without a parameter, which lies outside 1 to 3 and so takes the callers' path for no
// operating mode.
int readMode(int port)
{
    CEnumParameter* p = ppParamWexaOperatingMode[port];
    return p ? p->Read(CGuiObject::getGroup()) : 0;
}

template <class TEvent>
void fire(TEvent* const* array, int port)
{
    if (array[port] != nullptr)
        array[port]->FireEvent();
}

// The results pages of one operating mode (1 to 3) of the customer edition.
struct SModePages {
    int home, results, bert, monitorSetup, monitor;
};
// Indexed by mode - 1, so the mode has to be checked against 1 to 3 first; mode 2 reads the row
// whose results page is 41173.
const SModePages kModePages[] = {
    {41151, 41163, 41167, 41165, 41166},
    {41153, 41173, 41176, 41174, 41175},
    {41155, 41183, 41186, 41184, 41185},
};

}  // namespace

bool CBrennMainFrame::measuring(int port) const
{
    return readBool(ppParamMeasure, port);
}

bool CBrennMainFrame::pageOnStack(int pageId)
{
    return getMainPage(pageId) != nullptr;
}

// Callers pass the page count less the pages they want to keep. With 5 pages, n - 2 closes 3 and
// leaves two under the new one; with a single page it is -1, which is taken as 0.
void CBrennMainFrame::jumpTo(int pageId, int closeCount)
{
    gotoPage(pageId, nullptr, 0, 1, 0, closeCount < 0 ? 0 : closeCount);
}

void CBrennMainFrame::measurementRunningBox()
{
    popInfoDialog(kPopupError, "Error", "A measurement is already in progress, Please stop this measurement first", 0,
                  -1, nullptr, 48, 0);
}

// A port without a start event counts as refused, just like a start the screen turns down, so
// callers need only the one test.
bool CBrennMainFrame::startTest(int port)
{
    CBoolStatusEvent* start = ppStatusTrigStart[port];
    // Refused as the remote start is: no test measures without the module.
    return start != nullptr && BrennScreenStart(start, port, this);
}

void CBrennMainFrame::laserWrite(bool on)
{
    const int port = currentPort();
    CParamManager* manager = ppParameterManager[port];
    CLaserBoolParameter* laser = ppParamTxSdhLaser[port];
    // Both objects are checked before StartWrite, since from there on the write has to end in
    // Execute or Recover.
    if (manager == nullptr || laser == nullptr)
        return;
    manager->StartWrite(0);
    laser->Write(on, 0);
    // A refused write is rolled back; its rule's message stays in the engine's logger.
    if (manager->Vote(0))
        manager->Execute(0);
    else
        manager->Recover(0);
}

// Commands are sorted in stages: code 0 by id, then the port status hooks, then ids that count
// whatever their code, then the two UI codes, and last the base frame. An id not matched in one
// stage falls on to the next, so the order decides who gets it. The top page may be null
// throughout.
int CBrennMainFrame::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const int port = currentPort();
    const bool wexa = BrennIsWexaEdition();
    CMainPage* page = getMainPage(0);
    const int pageId = page ? page->getID() : 0;
    if (code == 0) {
        switch (id) {
        case 41501: return 0;
        // Stops first and then goes on into the plain start below.
        case 40377: fire(ppStatusTrigStop, port); [[fallthrough]];
        case 40311:
            if (!readBool(ppParamRxPrbsAuto, port)) {
                // Posted, so the start runs in onFireStart after this command has returned. The
                // two numbers are not used there.
                postWndMessage(this, MSG_FIRE_START, 0x1234, 0x5678);
            } else {
                // Its OK closes the page and starts the measurement.
                auto* box = new CAutoPrbsBox(port);
                // Only a box that could not be shown is deleted here; once shown it is left alone.
                // The other boxes below follow the same rule.
                if (!box->show(kPopupAutoPrbs, 0x3020, 0, 0))
                    delete box;
            }
            return 0;
        case 40389: FireStartAll(); return 0;
        case 40376: {
            fire(ppStatusTrigStop, port);
            const int mode = readMode(port);
            // Mode 2 gives 41171 and mode 3 gives 41181. Outside 1 to 3 the measurement is stopped
            // but the page stays.
            if (mode >= 1 && mode <= 3)
                jumpTo(41161 + 10 * (mode - 1), getMainPageNumber() - 2);
            return 0;
        }
        case 40380: {
            const int mode = readMode(port);
            if (mode == 1 || mode == 2)
                jumpTo(kModePages[mode - 1].bert, getMainPageNumber() - 2);
            return 0;
        }
        case 30135: saveResult(0, nullptr); return 0;
        case 40356: saveResult(1, nullptr); return 0;
        case 40312: fire(ppStatusTrigStop, port); return 0;
        case 40390:
            // Reaches every instance, not just the port on display.
            for (int i = 0; i < m_nInstances; ++i)
                fire(ppStatusTrigStop, i);
            return 0;
        case 40351:
        case 40352: laserWrite(id == 40351); return 0;
        // One key switches both ways: the parameter's present value picks the stop or the start
        // event. The alarm key below works alike.
        case 40316: fire(readBool(ppParamTxInjError, port) ? ppStatusErrorStop : ppStatusErrorStart, port); return 0;
        case 40317: fire(readBool(ppParamTxInjAlarm, port) ? ppStatusAlarmStop : ppStatusAlarmStart, port); return 0;
        case 40318:
            // A port without injection objects (no such instance) has nothing to set.
            if (ppParamTxInjAlarm[port] == nullptr && ppParamTxInjError[port] == nullptr)
                return 0;
            if (wexa) {
                auto* box = new CWexaInjectBox(port);
                if (!box->show(kPopupInject, 0x3020, 0, 0))
                    delete box;
            } else if (!pageOnStack(PAGE_INJECTION))
                jumpTo(PAGE_INJECTION, 0);
            return 0;
        case 40353:
        case 40354: {
            const int wexaPage = id == 40353 ? 41421 : 41422;
            const int loopPage = id == 40353 ? 41402 : 41403;
            // The editions treat a running measurement differently: this one stops it and opens
            // the page, the other shows a box and stays where it is. Neither opens a page that is
            // already on the stack.
            if (wexa) {
                if (measuring(port))
                    fire(ppStatusTrigStop, port);
                if (!pageOnStack(wexaPage))
                    jumpTo(wexaPage, 0);
            } else if (measuring(port)) {
                measurementRunningBox();
            } else if (!pageOnStack(loopPage)) {
                jumpTo(loopPage, 0);
            }
            return 0;
        }
        case CKestaMenuEntry_sdh::ID_HISTORY: {
            // The menu entry has cleared the port's history: the LEDs take
            // it now, not at the next second's maintain, and paint it at the
            // LED timer's next tick; a box says what was done.
            if (getLedPanel())
                maintainLEDs();
            char text[64];
            // Ports count from 0 inside and from 1 on the screen, so port 0 is shown as "Port 1".
            std::snprintf(text, sizeof text, "Port %d: history cleared", port + 1);
            popInfoDialog(kPopupInfo, "Information", text, 0, kInfoTenths, nullptr, kInfoFlags, 0);
            return 0;
        }
        case 40379:
            if (page)
                postWndMessage(page, MSG_COMMAND, (code << 16) | id, static_cast<LPARAM>(-1));
            return 0;
        case 40391:
        case 40392:
        case 40393: {
            // Checked before a box is made, so nothing has to be deleted on this way out.
            if (measuring(port)) {
                measurementRunningBox();
                return 0;
            }
            // The three boxes share one popup id, so onPopupClosed refreshes the page after any of
            // them without knowing which it was.
            CDialog* box = nullptr;
            if (id == 40391)
                box = new CWexaDs1AutoConfigBox(port, false, nullptr);
            else if (id == 40392)
                box = new CWexaDs3AutoConfigBox(port, false, nullptr);
            else
                box = new CWexaSonetAutoConfigBox(port, false, nullptr);
            if (!box->show(kPopupAutoConfig, 0x3020, 0, 0))
                delete box;
            return 0;
        }
        case 40371:
        case 40372: {
            static const int kLists[] = {41521, 41522, 41523};
            static const int kDiagrams[] = {41544, 41545, 41546};
            const int* from = id == 40371 ? kDiagrams : kLists;
            const int* to = id == 40371 ? kLists : kDiagrams;
            // Both lists run in the same order, so the index carries over: 40371 on page 41545
            // finds index 1 and opens 41522. On a page in neither place of the source list nothing
            // happens.
            for (int i = 0; i < 3; ++i)
                if (pageId == from[i]) {
                    // The stack's request: close the shown one, open its other view.
                    jumpTo(to[i], 1);
                    break;
                }
            return 0;
        }
        default: break;
        }
    }
    // Here code carries the port's status, not a UI code. It is dealt with before the UICODE tests
    // below, so a status that happens to equal one of them is not mistaken for it.
    if (id == ID_STATUS_PORT1 || id == ID_STATUS_PORT2) {
        resetToolBox(-1);
        m_iPortStatus[id == ID_STATUS_PORT2 ? 1 : 0] = static_cast<int>(code);
        if (page)
            postRefresh(page);
        resetTopBar(-1);
        char top[256];
        if (getTopText(top, sizeof top))
            quorlog(kInf, "port %d status %u, top text \"%s\"", id == ID_STATUS_PORT2 ? 2 : 1, code, top);
        return 0;
    }
    // Only the id matters for these; the bars are redone whatever the code says.
    switch (id) {
    case 41602:
    case 41603:
    case 41604:
    case 41605:
    case 41609:
    case 41610:
    case 41611:
    case 41612:
        resetToolBox(-1);
        resetTopBar(-1);
        return 0;
    default: break;
    }
    if (code == UICODE_CHANGED) {
        // The remote hook posts again for the next line from here on.
        if (id == 0 && m_pRemoteUpdate != nullptr)
            m_pRemoteUpdate->RefreshTaken();
        if (page)
            postRefresh(page);
        // Page, popup and menu entry may each show the changed value, so each one present gets its
        // own refresh.
        if (CDialog* popup = getPopupDialog(0))
            postRefresh(popup);
        if (CMenuEntry* menu = getMenuEntry())
            postRefresh(menu);
        resetBottomBar(-1);
        return 0;
    }
    if (code == UICODE_FORWARD) {
        if (id == 41615) {
            resetBottomBar(-1);
            return 0;
        }
        // The id is packed again with the forward code, so the page can tell a forwarded notice
        // from a plain command, whose code is 0.
        if (page)
            postWndMessage(page, MSG_COMMAND, uiCommandWord(UICODE_FORWARD, id), static_cast<LPARAM>(-1));
        resetToolBox(-1);
        resetTopBar(-1);
        return 0;
    }
    return CKestaMainFrame::onCommand(id, code, sender);
}

int CBrennMainFrame::canHandleMiscMsg(int message)
{
    // The base's own answer wins when it is not 0. The three messages named next are the ones
    // onMiscMsg handles itself, so the two functions have to be changed together.
    if (int base = CKestaMainFrame::canHandleMiscMsg(message))
        return base;
    return message == MSG_FIRE_START || message == wexa::MSG_GOTO_PAGE || message == MSG_BRENN_WORKER_ENDED ? 1 : 0;
}

int CBrennMainFrame::onMiscMsg(int message, WPARAM wParam, LPARAM lParam)
{
    if (message == MSG_FIRE_START)
        return onFireStart();
    if (message == MSG_BRENN_WORKER_ENDED) {
        deleteEndedWorkerBoxes();
        return 0;
    }
    // A mode thread's page: opened here, on the frame's own thread.
    if (message == wexa::MSG_GOTO_PAGE)
        return gotoPage(static_cast<int>(wParam), nullptr, 0, 1, 0, 0);
    return CKestaMainFrame::onMiscMsg(message, wParam, lParam);
}

int CBrennMainFrame::onFireStart()
{
    const int port = currentPort();
    // The jump parameter is read only after a successful start; a refused start leaves the pages
    // as they are.
    if (startTest(port) && readBool(ppParamJumpOnStart, port))
        jumpAfterStart(false);
    return 0;
}

// Moves the visible stack to the page that shows the running measurement, unless it is already on
// top. The close count sets how many pages stay beneath: with 4 pages n - 2 keeps two, n - 3 keeps
// three and n - 1 keeps one.
void CBrennMainFrame::jumpAfterStart(bool startAll)
{
    const int port = currentPort();
    CMainPage* page = getMainPage(0);
    const int top = page ? page->getID() : 0;
    const int n = getMainPageNumber();
    const int mode = readMode(port);
    if (mode < 1 || mode > 3) {
        if (top != PAGE_RESULTS)
            jumpTo(PAGE_RESULTS, startAll && !BrennIsWexaEdition() ? n - 1 : n - 2);
        return;
    }
    // The mode is known to be 1 to 3 from here on, which the table index needs.
    const SModePages& p = kModePages[mode - 1];
    if (readBool(ppParamTxForcedMonitor, port)) {
        if (top != p.monitor)
            jumpTo(p.monitor, n - 3);
    } else if (top != p.results && (top != p.bert || (startAll && mode == 2))) {
        jumpTo(p.results, n - 2);
    }
}

// Does for a port not on display what jumpAfterStart does for the visible one. Its stack may still
// be empty, so the pages that belong underneath are put in first. Stack numbers start one above
// the port: port 0 has stack 1.
void CBrennMainFrame::jumpOnOtherStack(int port)
{
    const int stackNo = port + 1;
    CPopwndStack* stack = getPageStack(stackNo);
    if (stack == nullptr)
        return;
    // Counted afresh at each use, because every page added below changes the number. In mode 1 an
    // empty stack gets the home page and then 41151, so the results page closes 2 - 2 = 0 pages
    // and becomes the third.
    auto m = [stack] { return stack->getPageNumber(); };
    if (m() == 0)
        inactiveStackGotoPage(stackNo, PAGE_HOME, 0, 0);
    CMainPage* topPage = stack->getPageByIndex(-1);
    const int top = topPage ? topPage->getID() : 0;
    const int mode = readMode(port);
    if (mode < 1 || mode > 3) {
        if (top == PAGE_RESULTS)
            return;
        // This edition keeps two pages under the results, the other only the home page. The pages
        // filled in above keep both close counts from going below 0.
        if (BrennIsWexaEdition()) {
            if (m() < 2)
                inactiveStackGotoPage(stackNo, PAGE_HOME_ADVANCED, 0, 0);
            inactiveStackGotoPage(stackNo, PAGE_RESULTS, 0, m() - 2);
        } else {
            inactiveStackGotoPage(stackNo, PAGE_RESULTS, 0, m() - 1);
        }
        return;
    }
    const SModePages& p = kModePages[mode - 1];
    if (m() < 2)
        inactiveStackGotoPage(stackNo, p.home, 0, 0);
    if (readBool(ppParamTxForcedMonitor, port)) {
        // The monitor set-up pages are not in the factory yet: the step is left out.
        if (m() < 3)
            quorlog(kInf, "page %d not known, skipped", p.monitorSetup);
        if (top != p.monitor)
            inactiveStackGotoPage(stackNo, p.monitor, 0, m() - 3);
    } else if (top != p.results && top != p.bert) {
        inactiveStackGotoPage(stackNo, p.results, 0, m() - 2);
    }
}

// Starts the instances in order and moves each one's pages by its own jump parameter. A refusal
// ends the loop, but instances started before it keep running.
int CBrennMainFrame::FireStartAll()
{
    const int current = currentPort();
    for (int i = 0; i < m_nInstances; ++i) {
        // The ports share the one link: one refusal says it for both.
        if (!startTest(i))
            return 0;
        if (!readBool(ppParamJumpOnStart, i))
            continue;
        // The port on display moves the visible stack; the others are changed behind it.
        if (i == current)
            jumpAfterStart(true);
        else
            jumpOnOtherStack(i);
    }
    return 0;
}

int CBrennMainFrame::onPopupClosed(int popupId, int result)
{
    // The base deals with the closing first, and the top page is looked up only afterwards.
    CKestaMainFrame::onPopupClosed(popupId, result);
    CMainPage* page = getMainPage(0);
    // Needs result 1; any other result leaves the page open and starts nothing. The start is
    // posted, so it runs after this handler has returned.
    if ((popupId == 43009 || popupId == 43011 || popupId == kPopupAutoPrbs) && result == 1) {
        if (page)
            page->closePage(0);
        postWndMessage(this, MSG_FIRE_START, 0x1234, 0x5678);
    } else if ((popupId == kPopupAutoConfig && result == 1) || popupId == 43012) {
        if (page)
            postRefresh(page);
    }
    return 0;
}
