// Arrow-key focus movement: every window answers the messages 400-415 by
// default, by the position of its focusable children on the screen.
#pragma once

#include "kit/kit.h"

KIT_BEGIN_DECLS

// The default answer to the messages 400-415.
int DefWindowFocusMoveMsgHandler(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

// `self`: the window may itself be the focused rectangle or the target (any
// window but a main window). Rectangles are in hWnd's client coordinates.
int QO_GetFocusRect(HWND hWnd, RECT* out, int self);
int QO_SetFocusRect(HWND hWnd, const RECT* rc, int self);
int QO_GetNextFocusRect(HWND hWnd, int message, const RECT* reference, RECT* out, int self);

// 1 when hWnd takes the focus (tab stop, enabled, visible) and the candidate
// lies wholly in the message's direction from the reference (any candidate
// without a reference).
int InputRectIsValid(HWND hWnd, int message, const RECT* reference, const RECT* candidate);
// 1 when the candidate is strictly closer to the reference than the best so far.
int InputRectIsMoreCloser(int message, const RECT* reference, const RECT* best, const RECT* candidate);
// Distance of the ranges a0..a1 and b0..b1: 0 when they overlap, else the
// distance of their midpoints.
int _get_range_diff(int a0, int a1, int b0, int b1);
// Converts a rectangle from one window's client coordinates to another's.
void DefCtrlTranClientRect(HWND from, HWND to, RECT* rc);

KIT_END_DECLS
