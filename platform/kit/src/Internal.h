// Operations the kit's sources share.
//
// Lock order: a queue's mutex may be held while the kit state's mutex or a
// region mutex is taken, never the other way round.
#pragma once

#include "platform/kit/src/WinRec.h"

#include <vector>

namespace kit {

// ---- Geometry ----
RECT clientArea(const CWinRec* w);  // (0, 0, client width, client height)
RECT defaultClientRect(const CWinRec* w, const RECT& rcWindow);
// MSG_SIZECHANGING, then MSG_CHANGESIZE with the result.
void applyWindowRect(CWinRec* w, const RECT& wanted);
int defaultChangeSize(CWinRec* w, WPARAM wParam, LPARAM lParam);

// ---- Invalid regions and painting ----
bool addInvalid(CWinRec* w, const RECT& clientRect, bool erase);
void markNcInvalid(CWinRec* w);
// The kit's InvalidateRect on a record.
bool invalidate(CWinRec* w, const RECT* clientRect, bool erase);
// A main window left `screenArea`: the visible main windows in `below` and the
// desktop repaint what they show there.
void uncoverScreen(const RECT& screenArea, const std::vector<CWinRec*>& below, const CWinRec* leaving);
bool inFilter(int message, int first, int last);
bool paintStep(int first, int last, bool remove, MSG& out);
// After a change of w's invalid region or ncInvalid, rgnMu held: keeps the
// count of windows with something to paint, which lets an idle peek skip the
// walk over every window.
void notePaintPending(CWinRec* w);
int paintPendingCount();
// After a change of what may be painted (a window shown, hidden or gone): a
// walk that found nothing before may find something now.
void notePaintChange();
// True when the calling thread has nothing to paint: no window has anything
// pending, or nothing changed since this thread's last walk found nothing
// (the pending ones are hidden).
bool nothingToPaint();
// Validates what a queued MSG_PAINT handed out.
void validatePaintSnapshot(CWinRec* w);
bool isPaintSnapshot(const CWinRec* w, LPARAM lParam);
void closeWindowDcs(HWND hwnd);
void closeAllDcs();

// ---- Timers ----
bool timerStep(CMsgQueue& q, int first, int last, bool remove, MSG& out);
// Earliest expiry tick, or UINT64_MAX; the caller holds q.mu.
uint64_t nextTimerTick(const CMsgQueue& q);

// ---- Caret ----
// The timer id of the caret's blink; its MSG_TIMER never reaches a procedure.
constexpr int kCaretTimerId = -0x43415254;
void caretBlink(CWinRec* w);
// Takes the caret off the screen for an erase or paint delivery, and back.
void caretHoldForPaint(CWinRec* w);
void caretReleaseAfterPaint(CWinRec* w);

// ---- Lifecycle ----
// `forced`: the answer to MSG_DESTROY is ignored (the parent or host goes).
bool destroyControl(CWinRec* c, bool forced);
bool destroyMain(CWinRec* m, bool forced);
// Releases a record and its children without a message (failed creation).
void discardTree(CWinRec* w);

// ---- Visibility and activation ----
void showMain(CWinRec* m, int cmd);
void showControl(CWinRec* c, int cmd);
// Makes m the active main window; old one gets MSG_NCACTIVATE (0) and
// MSG_KILLFOCUS when tellOld. Returns the old handle.
HWND activate(CWinRec* m, bool tellOld);
// Activates the topmost visible main window other than `leaving`.
void activateTopmost(const CWinRec* leaving, bool tellOld);
// Main windows below m in the z-order, bottom first.
std::vector<CWinRec*> mainWindowsBelow(const CWinRec* m);

// ---- Messages ----
void serveSent(CSentItem& item);

}  // namespace kit
