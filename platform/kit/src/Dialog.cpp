// Modal kit dialogs: DialogBoxIndirectParam, its own message loop, EndDialog.
#include "platform/kit/src/Dialog.h"

#include "platform/kit/src/Clock.h"
#include "platform/kit/src/Elements.h"
#include "platform/kit/src/Internal.h"

#include "kit/dialog.h"
#include "kit/messages.h"
#include "kit/window.h"

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

namespace kit {

namespace {

// Runs a modal dialog as a message loop nested inside the call that opens it.
// DialogBoxIndirectParam creates the window hidden, enters a run for its handle in a table,
// creates the controls, sends MSG_INITDIALOG, then shows the dialog, disables the owner and loops.
// EndDialog only marks the run and wakes the queue; the loop notices, and the opening call
// destroys the window and returns the result. The run must be in the table before the controls are
// made, since handlers may call EndDialog from then on. The table's mutex also guards each run's
// ended and result.
struct CDialogRun {
    bool ended = false;
    int result = 0;
    std::shared_ptr<CMsgQueue> queue;
};

struct CDialogTable {
    std::mutex mu;
    std::map<HWND, std::shared_ptr<CDialogRun>> runs;
};

// Made on first use and never freed, so it stays usable while static objects are being torn down.
CDialogTable& dialogs()
{
    static CDialogTable* t = new CDialogTable;
    return *t;
}

// Hands out shared ownership, so a caller can go on using the run after endRun has erased it from
// the table.
std::shared_ptr<CDialogRun> findRun(HWND h)
{
    CDialogTable& t = dialogs();
    std::lock_guard<std::mutex> lk(t.mu);
    auto it = t.runs.find(h);
    return it == t.runs.end() ? nullptr : it->second;
}

bool hasEnded(const CDialogRun& run)
{
    std::lock_guard<std::mutex> lk(dialogs().mu);
    return run.ended;
}

// A run that stopped without EndDialog, through MSG_QUIT or because its window vanished, counts as
// IDCANCEL.
int resultOf(const CDialogRun& run)
{
    std::lock_guard<std::mutex> lk(dialogs().mu);
    return run.ended ? run.result : IDCANCEL;
}

// Blocks until the queue may have work: anything that bumps its signals
// (posted, sent, EndDialog, input) or a due timer.
void waitIdle(CMsgQueue& q, uint64_t seen)
{
    std::unique_lock<std::mutex> lk(q.mu);
    // Leaves at once if the signals moved after `seen` was read, and otherwise checks again after
    // each wake-up, spurious ones included.
    while (q.signals == seen && !q.dead) {
        uint64_t due = nextTimerTick(q);
        if (due <= clock::now())
            return;
        // With no timer due, or with a manual clock, real time brings nothing nearer, so only a
        // notification ends the wait.
        if (due == UINT64_MAX || clock::isManual())
            q.cv.wait(lk);
        else
            q.cv.wait_for(lk, std::chrono::milliseconds(clock::msUntil(due)));
    }
}

// The nested loop; a MSG_QUIT ends it and is left for the outer loop.
void runLoop(HWND hDlg, const CDialogRun& run, CMsgQueue& q)
{
    for (;;) {
        if (hasEnded(run) || !IsWindow(hDlg))
            return;
        // Must be read before the queue is polled. If seen is 7, the poll finds nothing and a post
        // then raises signals to 8, waitIdle returns immediately; read after the poll, that post
        // would be slept through.
        uint64_t seen;
        {
            std::lock_guard<std::mutex> lk(q.mu);
            seen = q.signals;
        }
        MSG msg;
        if (PeekMessageEx(&msg, 0, 0, 0, FALSE, PM_REMOVE)) {
            if (msg.message == MSG_QUIT) {
                q.setQuit(msg.hwnd);
                return;
            }
            TranslateMessage(&msg);
            DispatchMessage(&msg);
            continue;
        }
        waitIdle(q, seen);
        if (q.dead)
            return;
    }
}

// The main window a dialog is hosted by: null for the desktop.
bool ownerMainOf(HWND hOwner, CWinRec** out)
{
    *out = nullptr;
    if (hOwner == 0 || hOwner == HWND_DESKTOP)
        return true;
    CWinRec* o = ownReal(hOwner);
    if (!o || o->dead || o->destroying)
        return false;
    // A control can't host a dialog, so the search climbs to the main window that contains it.
    while (o->kind == KIT_KIND_CONTROL)
        o = o->parent;
    *out = o;
    return true;
}

void endRun(HWND h)
{
    CDialogTable& t = dialogs();
    std::lock_guard<std::mutex> lk(t.mu);
    t.runs.erase(h);
}

// Looks the handle up again, because the window may be gone already. The destruction is forced: a
// refusal of MSG_DESTROY doesn't count.
void destroyDialog(HWND h)
{
    if (CWinRec* d = ownMain(h))
        destroyMain(d, true);
}

}  // namespace

bool dialogDefault(HWND hDlg, int message, WPARAM wParam, LPARAM lParam, int* result)
{
    if (message == MSG_CLOSE) {
        // Fails when the handle has no run; the message then falls through to the common defaults.
        if (!EndDialog(hDlg, IDCANCEL))
            return false;
        *result = 0;
        return true;
    }
    if (message == MSG_COMMAND) {
        int id = LOWORD(wParam);
        if (id != IDOK && id != IDCANCEL)
            return false;
        // Only a direct child of the dialog may end it; a control nested deeper with the id IDOK
        // is ignored.
        CWinRec* sender = ownControl(static_cast<HWND>(lParam));
        if (!sender || handleOf(sender->parent) != hDlg)
            return false;
        if (!EndDialog(hDlg, id))
            return false;
        *result = 0;
        return true;
    }
    return false;
}

}  // namespace kit

using namespace kit;

extern "C" BOOL EndDialog(HWND hDlg, int endCode)
{
    std::shared_ptr<CDialogRun> run = findRun(hDlg);
    if (!run)
        return FALSE;
    {
        std::lock_guard<std::mutex> lk(dialogs().mu);
        // The first end code wins: after IDOK, a later call with IDCANCEL still returns TRUE but
        // the result stays IDOK.
        if (!run->ended) {
            run->ended = true;
            run->result = endCode;
        }
    }
    // A loop waiting for messages looks again.
    run->queue->wake();
    return TRUE;
}

extern "C" int DialogBoxIndirectParam(PDLGTEMPLATE tmpl, HWND hOwner, WNDPROC DlgProc, LPARAM lParam)
{
    if (!tmpl || !DlgProc || tmpl->controlnr < 0 || (tmpl->controlnr > 0 && !tmpl->controls))
        return -1;
    CWinRec* ownerMain = nullptr;
    if (!ownerMainOf(hOwner, &ownerMain))
        return -1;
    HWND owner = handleOf(ownerMain);

    MAINWINCREATE info{};
    // Kept hidden until the controls exist and MSG_INITDIALOG has been handled.
    info.dwStyle = tmpl->dwStyle & ~WS_VISIBLE;
    info.dwExStyle = tmpl->dwExStyle;
    info.spCaption = tmpl->caption;
    info.hMenu = tmpl->hMenu;
    info.hIcon = tmpl->hIcon;
    info.hHosting = owner ? owner : HWND_DESKTOP;
    info.MainWindowProc = DlgProc;
    info.lx = tmpl->x;
    info.ty = tmpl->y;
    // The window takes corners, not sizes: x = 10 and w = 200 give rx = 210.
    info.rx = tmpl->x + tmpl->w;
    info.by = tmpl->y + tmpl->h;
    info.iBkColor = defaultElementColor(BKC_CONTROL_DEF);
    info.dwAddData = tmpl->dwAddData;
    HWND h = CreateMainWindow(&info);
    if (h == HWND_INVALID)
        return -1;
    CWinRec* d = ownMain(h);
    if (!d)
        return -1;
    d->isDialog = true;
    auto run = std::make_shared<CDialogRun>();
    run->queue = d->queue;
    {
        CDialogTable& t = dialogs();
        std::lock_guard<std::mutex> lk(t.mu);
        t.runs[h] = run;
    }

    HWND firstTab = 0;
    for (int i = 0; i < tmpl->controlnr; ++i) {
        const CTRLDATA& c = tmpl->controls[i];
        HWND hc =
            CreateWindowEx(c.class_name, c.caption, c.dwStyle, c.dwExStyle, c.id, c.x, c.y, c.w, c.h, h, c.dwAddData);
        // One failed control fails the whole dialog. The owner hasn't been disabled yet, so only
        // the run and the window need undoing.
        if (hc == HWND_INVALID) {
            endRun(h);
            destroyDialog(h);
            return -1;
        }
        if (!firstTab && (c.dwStyle & WS_TABSTOP))
            firstTab = hc;
    }

    // Looked up afresh, since handlers that ran while the controls were created may have destroyed
    // the dialog. The reference keeps the record readable for the dead checks after each delivery.
    if (CWinRec* w = ownMain(h)) {
        CRecRef ref(w);
        deliver(w, MSG_INITDIALOG, static_cast<WPARAM>(firstTab), lParam);
        // The dialog may have changed its caption height in MSG_INITDIALOG and
        // created children with empty rectangles that size themselves now.
        if (!w->dead) {
            RECT before = clientArea(w);
            applyWindowRect(w, w->rcWindow);
            RECT after = clientArea(w);
            if (!w->dead && after.right == before.right && after.bottom == before.bottom)
                deliver(w, MSG_CSIZECHANGED, static_cast<WPARAM>(after.right), static_cast<LPARAM>(after.bottom));
        }
    }

    BOOL ownerWasEnabled = FALSE;
    bool ownerDisabled = false;
    // If MSG_INITDIALOG already ended the dialog, it is never shown, the owner is left alone and
    // the result is returned directly.
    if (!hasEnded(*run) && IsWindow(h)) {
        ShowWindow(h, SW_SHOWNORMAL);
        if (owner && IsWindow(owner)) {
            ownerWasEnabled = EnableWindow(owner, FALSE);
            ownerDisabled = true;
        }
        runLoop(h, *run, *run->queue);
    }

    // An owner that was disabled beforehand stays disabled. This comes before destroyDialog, which
    // activates the topmost window if the dialog was active; the owner is enabled again by then.
    if (ownerDisabled && ownerWasEnabled && IsWindow(owner))
        EnableWindow(owner, TRUE);
    int result = resultOf(*run);
    endRun(h);
    destroyDialog(h);
    return result;
}
