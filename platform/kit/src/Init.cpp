// InitGUI and TerminateGUI.
#include "platform/kit/src/Classes.h"
#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Config.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Engine.h"
#include "platform/kit/src/Input.h"
#include "platform/kit/src/Internal.h"

#include "kit/ext_api.h"
#include "kit/gdi.h"
#include "kit/init.h"
#include "kit/messages.h"

#include <clocale>
#include <cstdio>

namespace kit {

// Starts and ends the kit. InitGUI brings up configuration, graphics, fonts, input and control
// classes in that order, undoing the earlier steps when one fails, and only then marks the kit as
// running and creates the desktop window. TerminateGUI clears the mark, drops the windows and
// takes the parts down again. The running flag, guarded by the kit's lock, makes a second start
// fail and a second end do nothing.
int DesktopWinProc(HWND, int message, WPARAM, LPARAM);

namespace {

void makeDesktop()
{
    const RECT kScreen = g_rcScr;  // the graphics engine's mode
    auto* d = new CWinRec;
    d->kind = KIT_KIND_DESKTOP;
    // The thread that calls InitGUI owns the desktop, and its queue receives the desktop's
    // messages.
    d->owner = std::this_thread::get_id();
    d->queue = threadQueue();
    d->proc = DesktopWinProc;
    d->style = WS_VISIBLE;
    d->rcWindow = kScreen;
    d->rcClient = kScreen;
    d->creating = false;
    copyElementDefaults(d);
    CKitState& k = state();
    std::lock_guard<std::mutex> lk(k.mu);
    // The record is complete before it is published under the lock. A reserved slot keeps its
    // counter, so the desktop gets the same handle at every start.
    d->handle = k.windows.putReserved(0, d);
    k.desktop = d;
}

// Releases every record without a message.
void dropAllWindows()
{
    std::vector<CWinRec*> all;
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        // Handles are collected first and removed afterwards, so the table does not change during
        // the walk.
        k.windows.forEach([&](uintptr_t, CWinRec* w) { all.push_back(w); });
        for (CWinRec* w : all)
            k.windows.remove(w->handle);
        k.zorder.clear();
        k.active = 0;
        k.desktop = nullptr;
    }
    for (CWinRec* w : all) {
        // Set before the reference test, so a procedure still running finds its window dead when
        // it looks.
        w->dead = true;
        w->inTable = false;
        // A procedure still on some stack frees its record when it returns.
        if (w->refs == 0)
            delete w;
    }
    closeAllDcs();
    forEachQueue([](CMsgQueue& q) { q.clear(false); });
}

}  // namespace

}  // namespace kit

using namespace kit;

// Returns 0 on success and -1 when the kit already runs or a part fails to start.
extern "C" int InitGUI(int argc, const char* argv[])
{
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        if (k.running)
            return -1;
    }
    if (kitx_init_begin(argc, argv) != 0)
        return -1;
    std::setlocale(LC_ALL, "C");
    __mg_def_proc[0] = PreDefMainWinProc;
    __mg_def_proc[1] = PreDefDialogProc;
    __mg_def_proc[2] = PreDefControlProc;
    // Each failure undoes what was started, the extension's part last.
    if (!configLoad()) {
        kitx_term_end(-1);
        return -1;
    }
    // InitGAL reports success as 0, while InitGDI and initIAL report it as true, so the tests are
    // reversed.
    if (InitGAL() != 0) {
        std::fprintf(stderr, "GDI: Can not initialize graphics engine!\n");
        configRelease();
        kitx_term_end(-1);
        return -1;
    }
    if (!InitGDI()) {
        std::fprintf(stderr, "GDI: Can not initialize fonts!\n");
        TerminateGAL();
        configRelease();
        kitx_term_end(-1);
        return -1;
    }
    applyConfigDefaults();
    inputReset();
    if (!initIAL()) {
        std::fprintf(stderr, "IAL: Can not initialize input engine!\n");
        TerminateGDI();
        TerminateGAL();
        configRelease();
        kitx_term_end(-1);
        return -1;
    }
    if (!initControlClass()) {
        std::fprintf(stderr, "DESKTOP: Init Control Class failure!\n");
        // The input engine is already running here, so it is stopped before fonts and graphics are
        // released.
        terminateIAL();
        inputReset();
        kitx_unregister_classes();
        clearClasses();
        TerminateGDI();
        TerminateGAL();
        configRelease();
        kitx_term_end(-1);
        return -1;
    }
    clock::restart();
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        k.running = true;
        k.sessionEnded = false;
    }
    // Must precede the PostMessage below, which is addressed to the desktop created here.
    makeDesktop();
    const KITX_SETTINGS* s = kitx_settings();
    // The erase is skipped only when settings exist and set noclean_initscr.
    if (!s || !s->noclean_initscr)
        PostMessage(HWND_DESKTOP, MSG_ERASEDESKTOP, 0, 0);
    return 0;
}

extern "C" void TerminateGUI(int rcByGUI)
{
    {
        CKitState& k = state();
        std::lock_guard<std::mutex> lk(k.mu);
        if (!k.running)
            return;
        k.running = false;
    }
    // Called after the block above has released the kit's lock, because dropAllWindows takes the
    // same lock.
    dropAllWindows();
    kitx_unregister_classes();
    clearClasses();
    // From here the order reverses InitGUI: input, fonts, graphics, configuration, and the
    // extension last.
    terminateIAL();
    inputReset();
    TerminateGDI();
    TerminateGAL();
    configRelease();
    kitx_term_end(rcByGUI);
}
