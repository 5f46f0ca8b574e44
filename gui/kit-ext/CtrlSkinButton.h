// "vskinbutton": the large launcher button drawn from boxes and quarter
// circles, with a tab of its own colour, an icon and a caption in the first
// font that fits. A tap is posted to the button itself as MSG_COMMAND; only
// its window object passes it on.
#pragma once

#include "kit/kit.h"

#define VSKBS_READONLY 0x0001u  // kept by the window object; the control does not read it
#define VSKBS_LEFT 0x0010u
#define VSKBS_CENTER 0x0020u
#define VSKBS_RIGHT 0x0040u    // without VSKBS_CENTER
#define VSKBS_HSAMPLE 0x1000u  // small: 20 x 20 icon left of the caption
#define VSKBS_VSAMPLE 0x2000u  // small: 32 x 32 icon above the caption

// Posted to the button itself after a paint switched its window font to
// fit the caption; lParam = the new font.
#define MSG_SKINBTN_FONTCHANGED 0xF111

// The creation data (additional data): tab colour, then the icon (may be null).
typedef struct _VSKINBUTTON_CREATEDATA {
    DWORD_PTR tabColor;
    BITMAP* icon;
} VSKINBUTTON_CREATEDATA;

KIT_BEGIN_DECLS

BOOL RegisterVSkinButton(void);
int VSkinButtonProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
