// The window record and the kit's process-wide state.
#pragma once

#include "kit/ext_api.h"
#include "kit/window.h"
#include "platform/kit/src/HandleTable.h"
#include "platform/kit/src/MsgQueue.h"
#include "platform/kit/src/Region.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kit {

// The window's caret; its pixels are inverted on the screen while `drawn`.
struct CCaret {
    bool exists = false;
    int x = 0, y = 0, w = 0, h = 0;
    bool shown = false;  // between ShowCaret and HideCaret
    bool on = true;      // the blink phase
    bool drawn = false;
    int paintHold = 0;  // erase and paint deliveries under way
};

struct CWinRec {
    CWinRec() = default;
    CWinRec(const CWinRec&) = delete;
    CWinRec& operator=(const CWinRec&) = delete;
    ~CWinRec();

    HWND handle = 0;
    int kind = KIT_KIND_NONE;
    std::thread::id owner;
    std::shared_ptr<CMsgQueue> queue;

    DWORD style = 0;
    DWORD exStyle = 0;
    bool hasCaption = false;
    std::string caption;
    int id = 0;
    DWORD_PTR addData = 0;
    DWORD_PTR addData2 = 0;
    BITMAP* skin = nullptr;
    void* obj = nullptr;
    int noInvChild = 0;  // 0 = the parent is invalidated under a child that leaves
    WNDPROC proc = nullptr;
    bool isDialog = false;

    CWinRec* parent = nullptr;       // control: its parent; main window: the desktop
    CWinRec* hosting = nullptr;      // main window: hosting main window or the desktop
    std::vector<CWinRec*> children;  // creation order
    CWinRec* activeChild = nullptr;
    CWinRec* underPointerChild = nullptr;
    CWinRec* primitiveChild = nullptr;

    RECT rcWindow{0, 0, 0, 0};  // both in the parent's client coordinates
    RECT rcClient{0, 0, 0, 0};

    gal_pixel bkColor = 0;
    gal_pixel elementColors[WE_COLOR_ITEMS] = {};
    int metrics[MWM_ITEMS] = {};
    PLOGFONT font = nullptr;
    CCaret caret;

    // Invalid region in client coordinates, changed under rgnMu.
    std::mutex rgnMu;
    CRegion invalid;
    bool erase = false;
    bool ncInvalid = false;
    bool frozen = false;
    // Set while invalid or ncInvalid is, and counted in the kit's pending
    // paints: an idle peek skips the walk, or a window's lock.
    std::atomic<bool> paintPending{false};
    // The pending windows in this window's tree, itself included: the walk
    // skips a tree with none.
    std::atomic<int> pendingInTree{0};
    // What the last queued MSG_PAINT handed out; validated when it is dispatched.
    CRegion paintSnapshot;
    std::vector<RECT> snapshotRects;
    CLIPRGN snapshotRgn{};
    // What the first BeginPaint of the MSG_PAINT being handled took; a
    // BeginPaint nested in it (a window object's kit procedure painting into
    // the object's paint) draws over the same region (owner thread only).
    CRegion paintRegion;
    bool paintTaken = false;

    // Lifetime: the record stays while a procedure of the window is on the stack.
    int refs = 0;
    bool inTable = true;
    bool creating = true;
    bool destroying = false;
    bool dead = false;
    int paintDepth = 0;
};

// Holds a record alive across calls that may destroy it (owner thread only).
class CRecRef {
public:
    explicit CRecRef(CWinRec* w) : m_w(w)
    {
        if (m_w)
            ++m_w->refs;
    }
    ~CRecRef();
    CRecRef(const CRecRef&) = delete;
    CRecRef& operator=(const CRecRef&) = delete;

private:
    CWinRec* m_w;
};

struct CKitState {
    std::mutex mu;  // guards everything below
    bool running = false;
    CHandleTable<CWinRec> windows{1};  // slot 0: the desktop
    CWinRec* desktop = nullptr;
    std::vector<CWinRec*> zorder;  // main windows, bottom first
    HWND active = 0;
    bool sessionEnded = false;
};

CKitState& state();

// Any thread: the live record of h, or null. Only fields fixed at creation may be
// read without being its owner thread.
CWinRec* findLive(HWND h);
// Owner thread: the record of h when it is live and owned by the calling thread.
CWinRec* own(HWND h);
// As own(), main windows and controls only.
CWinRec* ownReal(HWND h);
CWinRec* ownMain(HWND h);
CWinRec* ownControl(HWND h);

inline bool isReal(const CWinRec* w)
{
    return w && (w->kind == KIT_KIND_MAIN || w->kind == KIT_KIND_CONTROL);
}
inline HWND handleOf(const CWinRec* w)
{
    return w ? w->handle : 0;
}

// Drops the record from the handle table; memory goes with the last reference.
void releaseRecord(CWinRec* w);

// Calls the window's delivery procedure; the record is held during the call.
int deliver(CWinRec* w, int message, WPARAM wParam, LPARAM lParam);
// The hook for main windows and controls when the extension sets one.
WNDPROC deliveryProc(int kind, WNDPROC ownProc);

bool effectivelyVisible(const CWinRec* w);

}  // namespace kit
