/*
 * Gives each page unit and port its own thread object for switching the engine's mode, made when
 * first asked for. switchMode finds that object, sets the direction and hands it to the
 * please-wait box.
 */
#include "module-ui/tools/jitter/ModeSetupPages.h"

#include "gui/framework/CMainFrame.h"
#include "module-ui/tools/jitter/ModeSetupThreads.h"
#include "module-ui/widgets/CConfigMsgBox.h"

namespace modesetup {

namespace {

constexpr int kPleaseWaitFlags = 0x10;

CModeSetupThread* g_threads[PAGE_UNITS][2] = {};

CModeSetupThread* make(EPageUnit unit, int port)
{
    if (unit == UNIT_WANDER_SHEET)
        return new CWanderSetupThread(port);
    return new CJitterSetupThread(port);
}

}  // namespace

CModeSetupThread* threadOf(EPageUnit unit, int port)
{
    if (unit < 0 || unit >= PAGE_UNITS || (port != 0 && port != 1))
        return nullptr;
    // The reference makes the assignment below fill the table itself, so later calls find the same
    // object. No lock guards the table.
    CModeSetupThread*& entry = g_threads[unit][port];
    if (entry == nullptr)
        entry = make(unit, port);
    return entry;
}

int switchMode(EPageUnit unit, int port, bool on)
{
    if (!on) {
        CMainFrame* frame = AfxGetMainFrame();
        if (frame != nullptr && frame->isShuttingDown())
            return -1;
    }
    CModeSetupThread* thread = threadOf(unit, port);
    if (thread == nullptr)
        return -1;
    // The direction must be set before the box is requested, since CModeSetupThread::Request
    // queues the value it finds at that moment.
    thread->setOn(on);
    requestUnderBox(thread, POPUP_PLEASE_WAIT, kPleaseWaitFlags);
    return 0;
}

}  // namespace modesetup
