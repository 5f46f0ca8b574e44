// What the own control classes share inside the kit: colours, border,
// activity and font of a control, skins, synchronous repaint and show, the
// registration of the classes and the helpers of their procedures.
//
// Every call first checks for a normal window (a main window or a control,
// not the desktop, 0 or HWND_INVALID) and answers 0 or does nothing
// otherwise. User-interface thread only.
#pragma once

#include "kit/kit.h"

KIT_BEGIN_DECLS

// ---- colours, border, activity and font ----
// 1 when hWnd is a control and its parent's focus child; with `recursive`
// the parent must be active too, up to the main window.
int VCtrlIsActive(HWND hWnd, int recursive);
// Element colour 29 when disabled, 32 when active (0: asks VCtrlIsActive),
// else 28.
gal_pixel GetVCtrlFgColor(HWND hWnd, int active);
// Element colour 37 when disabled, 30 when active, else the background.
gal_pixel GetVCtrlBkColor(HWND hWnd, int active);
// Metric of the widest frame style: thick, thin, plain border, else 0.
int GetVCtrlBorderWidth(HWND hWnd);
// The window font without font messages; 0 for a null font.
int InitVCtrlFont(HWND hWnd, PLOGFONT font);

// ---- skins and the parent's repaint under a leaving child ----
// The window does not own its skin. Returns the previous one.
BITMAP* SetWindowSkin(HWND hWnd, BITMAP* skin);
BITMAP* GetWindowSkin(HWND hWnd);
// Whether hWnd is repainted under a child that is hidden or destroyed; the
// setter returns the new setting.
int SetInvalidateInvChildRect(HWND hWnd, int on);
int GetInvalidateInvChildRect(HWND hWnd);

// ---- synchronous repaint: everything is sent before the call returns ----
// Repaints a control (rect in its client coordinates, null: all) and every
// visible child under it; a transparent control repaints through its
// parent. 1 when something was invalidated; 0 for a main window.
int InvalidateQOCtrlRectSync(HWND hWnd, const RECT* rc, int erase);
void UpdateQOCtrlWindowSync(HWND hWnd, int erase);
// Shows or hides a control and repaints at once; hiding the focused control
// clears its parent's focus without MSG_KILLFOCUS. 0 when not a control.
int ShowQOCtrlSync(HWND hWnd, int show);

// ---- registration ----
// Registers an own class (style and extended style 0, no cursor); TRUE on success.
BOOL quorctrl_register(const char* className, gal_pixel bkColor, WNDPROC proc);

// ---- helpers of the own controls' procedures ----
// Takes the parent's background and element colours 30, 37, 28, 32, 29.
int quorctrl_preinit(HWND hWnd);
// Own controls draw no non-client area.
int quorctrl_ncpaint(HWND hWnd, HDC hdc);
// MSG_ERASEBKGND of an own control: the skin stretched over the client area,
// else the background of GetVCtrlBkColor; a transparent control keeps its
// parent's drawing. A given rectangle (client coordinates) limits the erase.
int quorctrl_erasebkgnd(HWND hWnd, HDC hdc, const RECT* rc);
// 1 when `format` is a text for `count` integers: only %d conversions (with
// flags and a width up to 255, no precision or size) and %%, exactly `count` of them.
// Own controls check the formats they are given before printing with them.
int quorctrl_isintformat(const char* format, int count);

KIT_END_DECLS
