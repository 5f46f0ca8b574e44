/* Per-window look: background, element colours and metrics, font. */
#ifndef KIT_WINDOW_LOOK_H
#define KIT_WINDOW_LOOK_H

#include "kit/types.h"

/* Element colour items. */
#define BKC_CAPTION_NORMAL 0
#define FGC_CAPTION_NORMAL 1
#define BKC_CAPTION_ACTIVED 2
#define FGC_CAPTION_ACTIVED 3
#define BKC_CAPTION_DISABLED 4
#define FGC_CAPTION_DISABLED 5
#define WEC_FRAME_NORMAL 6
#define WEC_FRAME_ACTIVED 7
#define WEC_FRAME_DISABLED 8
#define WEC_3DBOX_LIGHT 24
#define WEC_3DBOX_DARK 25
#define BKC_CONTROL_DEF 27
#define FGC_CONTROL_NORMAL 28
#define FGC_CONTROL_DISABLED 29
#define BKC_HILIGHT_NORMAL 30
#define BKC_HILIGHT_LOSTFOCUS 31
#define FGC_HILIGHT_NORMAL 32
#define FGC_HILIGHT_DISABLED 33
#define BKC_CONTROL_DISABLED 37
#define WE_COLOR_ITEMS 38

/* Element metric items. */
#define MWM_MINWIDTH 0
#define MWM_MINHEIGHT 1
#define MWM_BORDER 2
#define MWM_THICKFRAME 3
#define MWM_THINFRAME 4
#define MWM_CAPTIONY 5
#define MWM_ITEMS 6

KIT_BEGIN_DECLS

gal_pixel GetWindowBkColor(HWND hWnd);
/* Returns the old colour; no repaint. */
gal_pixel SetWindowBkColor(HWND hWnd, gal_pixel newColor);

/* The configured default of an item. */
gal_pixel GetWindowElementColor(int item);
gal_pixel GetWindowElementColorEx(HWND hWnd, int item);
gal_pixel SetWindowElementColorEx(HWND hWnd, int item, gal_pixel color);
int GetWindowElementMetricsEx(HWND hWnd, int item);
int SetWindowElementMetricsEx(HWND hWnd, int item, int value);

PLOGFONT GetWindowFont(HWND hWnd);
/* MSG_FONTCHANGING may refuse (null returned, nothing changed); else the old font. */
PLOGFONT SetWindowFont(HWND hWnd, PLOGFONT pLogFont);

KIT_END_DECLS

#endif
