// "quorstatic1": the own label. Its caption over its background image (the
// creation data, not owned) or its state's background colour, aligned by
// its style, and a click notification when it is a tappable field.
#pragma once

#include "kit/kit.h"

#define QSS_LEFT 0x0001u  // wins over centre and right
#define QSS_CENTER 0x0002u
#define QSS_RIGHT 0x0004u
#define QSS_TOP 0x0010u      // wins over centre and bottom
#define QSS_VCENTER 0x0020u  // also without a vertical bit
#define QSS_BOTTOM 0x0040u
#define QSS_UNDERLINE 0x1000u  // the first line underlined
#define QSS_WORDWRAP 0x4000u   // several lines, tabs expanded, 4 pixels of indent
#define QSS_NOTIFY 0x8000u     // a press posts MSG_COMMAND (id, STN_CLICKED)

KIT_BEGIN_DECLS

BOOL RegisterVStatic1Control(void);
int VStatic1ControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
