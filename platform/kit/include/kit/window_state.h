/* Visibility, enabling, geometry, focus and activation. */
#ifndef KIT_WINDOW_STATE_H
#define KIT_WINDOW_STATE_H

#include "kit/types.h"

#define SW_HIDE 0x0000
#define SW_SHOW 0x0010
#define SW_SHOWNORMAL 0x0100

KIT_BEGIN_DECLS

/* WS_VISIBLE on the window and every ancestor. */
BOOL IsWindowVisible(HWND hWnd);
/* SW_SHOW and SW_SHOWNORMAL show, SW_HIDE hides, anything else fails. */
BOOL ShowWindow(HWND hWnd, int iCmdShow);
BOOL IsWindowEnabled(HWND hWnd);
/* Returns the previous enabled state. */
BOOL EnableWindow(HWND hWnd, BOOL fEnable);

/* (0, 0, client width, client height). */
BOOL GetClientRect(HWND hWnd, PRECT prc);
/* In the parent's client coordinates (screen for main windows). */
BOOL GetWindowRect(HWND hWnd, PRECT prc);
BOOL MoveWindow(HWND hWnd, int x, int y, int w, int h, BOOL fPaint);
/* A null coordinate pointer is left alone. */
BOOL ClientToScreen(HWND hWnd, int* x, int* y);
BOOL ScreenToClient(HWND hWnd, int* x, int* y);
BOOL WindowToScreen(HWND hWnd, int* x, int* y);
BOOL ScreenToWindow(HWND hWnd, int* x, int* y);

/* Focus inside a main window: the chain of active children. */
HWND GetFocusChild(HWND hWnd);
/* Returns the old active child of hWnd's parent. */
HWND SetFocusChild(HWND hWnd);
/* One level; returns the old active child. */
HWND SetNullFocus(HWND hWnd);

HWND GetActiveWindow(void);
/* Returns the previously active main window. */
HWND SetActiveWindow(HWND hMainWnd);

/* MSG_COMMAND (MAKELONG(id, code), hWnd) to the parent through the notify list:
 * 0 or -1. */
int NotifyParentEx(HWND hWnd, int id, int code, DWORD_PTR add_data);

KIT_END_DECLS

#endif
