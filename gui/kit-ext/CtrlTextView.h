// "quortextview": the caption cut into lines at the text width (by
// characters), shown one page at a time, with a page spin box ("vhspinbox",
// id 101) below the text.
#pragma once

#include "kit/kit.h"

#define QUORTEXTVIEW_SPINBOX_ID 101

// The creation data (additional data; 0: all defaults).
typedef struct _QUORTEXTVIEW_CREATEDATA {
    BITMAP* image;            // background, not owned; null: the background colour
    int margin;               // between the client edges and the text, when above 0
    const char* spinCaption;  // the spin box's format, copied; null: "Page %d of %d"
    int spinStyle;            // the spin box's style bits when non-zero; default VHSS_INDEXCOUNT
    int spinWidth;            // when above 0; default the client width
    int spinHeight;           // when above 0; default 30
} QUORTEXTVIEW_CREATEDATA;

KIT_BEGIN_DECLS

BOOL RegisterVTextViewControl(void);
int VTextViewControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
