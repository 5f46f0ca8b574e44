/* Basic types, handles and records of the window kit. */
#ifndef KIT_TYPES_H
#define KIT_TYPES_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
#define KIT_BEGIN_DECLS extern "C" {
#define KIT_END_DECLS }
#else
#define KIT_BEGIN_DECLS
#define KIT_END_DECLS
#endif

typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

typedef uint8_t BYTE;
typedef uint16_t WORD;
typedef uint32_t DWORD; /* style words and other 32-bit fields */
typedef unsigned int UINT;

/* Words that may carry a pointer are pointer-sized. */
typedef uintptr_t DWORD_PTR;
typedef uintptr_t WPARAM;
typedef uintptr_t LPARAM;

/* Handles are checked values (slot index and reuse counter), never pointers. */
typedef uintptr_t HWND;
typedef uintptr_t HDC;
typedef uintptr_t HMENU;
typedef uintptr_t HCURSOR;
typedef uintptr_t HICON;

/* A pixel in the screen format (RGB 5-6-5). */
typedef uint32_t gal_pixel;

#define HWND_NULL ((HWND)0)
#define HWND_INVALID ((HWND)-1)
/* The desktop keeps slot 0 with reuse counter 1 for the life of the process. */
#define HWND_DESKTOP ((HWND)0x00010000)

#define LOWORD(l) ((WORD)((uint32_t)(l)&0xFFFFu))
#define HIWORD(l) ((WORD)(((uint32_t)(l) >> 16) & 0xFFFFu))
#define LOSWORD(l) ((int)(int16_t)LOWORD(l))
#define HISWORD(l) ((int)(int16_t)HIWORD(l))
#define MAKELONG(lo, hi) ((uintptr_t)(uint32_t)((((uint32_t)(hi)) << 16) | ((uint32_t)(lo)&0xFFFFu)))

/* Right and bottom are exclusive. */
typedef struct _RECT {
    int left;
    int top;
    int right;
    int bottom;
} RECT;
typedef RECT* PRECT;

typedef struct _POINT {
    int x;
    int y;
} POINT;
typedef POINT* PPOINT;

typedef struct _SIZE {
    int cx;
    int cy;
} SIZE;
typedef SIZE* PSIZE;

typedef struct _MSG {
    HWND hwnd;
    int message;
    WPARAM wParam;
    LPARAM lParam;
    unsigned int time; /* kit ticks */
} MSG;
typedef MSG* PMSG;

/* A region as the kit hands it out: bounding box and disjoint rectangles.
 * The rectangle array belongs to the kit. */
typedef struct _CLIPRGN {
    RECT rcBound;
    int nrRects;
    const RECT* rects;
} CLIPRGN;
typedef CLIPRGN* PCLIPRGN;

/* Defined by the drawing part of the kit. */
typedef struct _BITMAP BITMAP;
typedef BITMAP* PBITMAP;
typedef struct _LOGFONT LOGFONT;
typedef LOGFONT* PLOGFONT;

typedef int (*WNDPROC)(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_BEGIN_DECLS
extern const HWND __mg_hwnd_desktop;
KIT_END_DECLS

#endif
