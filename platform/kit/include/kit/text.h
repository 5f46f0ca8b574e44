/* Text output and measuring with the font of a device context. Texts are
 * UTF-8 (ISO 8859-1 for single-byte fonts); len -1 means up to the zero, and
 * nothing is read past len or a zero byte. */
#ifndef KIT_TEXT_H
#define KIT_TEXT_H

#include "kit/types.h"

#define DT_LEFT 0x0000u
#define DT_TOP 0x0000u
#define DT_CENTER 0x0001u
#define DT_RIGHT 0x0002u
#define DT_VCENTER 0x0004u
#define DT_BOTTOM 0x0008u
#define DT_WORDBREAK 0x0010u
#define DT_SINGLELINE 0x0020u
#define DT_EXPANDTABS 0x0040u
#define DT_TABSTOP 0x0080u /* reserved */
#define DT_NOCLIP 0x0100u
#define DT_CALCRECT 0x0400u
#define DT_NOPREFIX 0x0800u /* no effect */
#define DT_CHARBREAK 0x2000u

/* The first line of a DrawTextEx2 call as laid out: its box (DC coordinates)
 * and the bytes of the text it took, including the blanks or line break that
 * ended it, so that text + nr_bytes is where the second line starts. */
typedef struct _DTFIRSTLINE {
    int height;
    int startx;
    int starty;
    int width;
    int nr_bytes;
} DTFIRSTLINE;

KIT_BEGIN_DECLS

/* One line, box top-left at (x, y), tabs expanded; returns the advance width. */
int TextOutLen(HDC hdc, int x, int y, const char* text, int len);
int TextOut(HDC hdc, int x, int y, const char* text);

/* cx = advance width, cy = font height. */
int GetTextExtent(HDC hdc, const char* text, int len, SIZE* size);
/* Measures whole characters up to max_extent: fit_chars = how many fit,
 * pos_chars[i] / dx_chars[i] = byte offset / x of character i (for the fitting
 * ones; either may be null), size = extent of the fitting part. Returns the
 * number of bytes that fit. */
int GetTextExtentPoint(HDC hdc, const char* text, int len, int max_extent, int* fit_chars, int* pos_chars,
                       int* dx_chars, SIZE* size);

/* Lays out and (unless DT_CALCRECT) draws the text in rc; returns the height
 * of the laid-out lines. */
int DrawTextEx2(HDC hdc, const char* text, int len, RECT* rc, int indent, UINT format, DTFIRSTLINE* first_line);
int DrawText(HDC hdc, const char* text, int len, RECT* rc, UINT format);

KIT_END_DECLS

#endif
