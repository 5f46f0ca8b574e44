/* The caret: at most one per window, drawn by inverting the pixels of its box
 * in the window's client area. It blinks every `[caret] blinktime` ticks of
 * the configuration (50 without one; 0: steady) and is taken off the screen
 * while the window erases or paints. Owner thread only; all calls fail for
 * the desktop and invalid windows, and all but CreateCaret for a window
 * without a caret. */
#ifndef KIT_CARET_H
#define KIT_CARET_H

#include "kit/types.h"

KIT_BEGIN_DECLS

/* A new caret of w x h pixels at (0, 0), hidden; one made before goes first.
 * The bitmap shape is not supported: pass null. */
BOOL CreateCaret(HWND hWnd, PBITMAP pBitmap, int nWidth, int nHeight);
BOOL ChangeCaretSize(HWND hWnd, int newWidth, int newHeight);
BOOL DestroyCaret(HWND hWnd);
/* Client coordinates. */
BOOL SetCaretPos(HWND hWnd, int x, int y);
BOOL GetCaretPos(HWND hWnd, PPOINT pPt);
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
/* TRUE while the caret is shown (whatever the blink phase). */
BOOL IsCaretShown(HWND hWnd);

KIT_END_DECLS

#endif
