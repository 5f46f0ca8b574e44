/* Windows: styles, classes, creation and destruction, default procedures. */
#ifndef KIT_WINDOW_H
#define KIT_WINDOW_H

#include "kit/types.h"

/* Window styles; the low 16 bits belong to the class. */
#define WS_NONE 0x00000000u
/* Each style from here to WS_HSCROLL is a single bit in the upper half of the word, so
   LOWORD(style) leaves just the class bits: WS_TABSTOP | 0x0003 gives 0x0003. */
#define WS_TABSTOP 0x00010000u
#define WS_GROUP 0x00020000u
#define WS_THINFRAME 0x00100000u
#define WS_THICKFRAME 0x00200000u
#define WS_BORDER 0x00400000u
#define WS_DISABLED 0x04000000u
#define WS_VISIBLE 0x08000000u
#define WS_SYSMENU 0x10000000u
#define WS_CAPTION 0x20000000u
#define WS_VSCROLL 0x40000000u
/* Bit 31, hence the unsigned suffix: keep styles in a DWORD, as a signed int holding this bit
   turns negative. */
#define WS_HSCROLL 0x80000000u

/* Extended styles are a separate word. Their values overlap the class bits of dwStyle, so
   WS_EX_TRANSPARENT put there by mistake would read as class bit 0x20. */
#define WS_EX_NONE 0x00000000u
#define WS_EX_USEPRIVATECDC 0x00000002u
#define WS_EX_TOOLWINDOW 0x00000008u
#define WS_EX_TRANSPARENT 0x00000020u

/* Success is zero, so compare with ERR_OK; a test as a BOOL would read success as FALSE. */
#define ERR_OK 0
/* AddNewControlClass failures. */
#define ERR_INV_CLASSNAME (-1)
#define ERR_CLASS_EXISTS (-2)
#define ERR_NO_MEMORY (-3)
#define MAX_CLASSNAME_LEN 31

typedef struct _WNDCLASS {
    const char* spClassName;
    DWORD opMask;
    DWORD dwStyle;
    DWORD dwExStyle;
    HCURSOR hCursor;
    gal_pixel iBkColor;
    WNDPROC WinProc;
    DWORD_PTR dwAddData;
} WNDCLASS;
typedef WNDCLASS* PWNDCLASS;

/* Screen coordinates; right and bottom exclusive. */
typedef struct _MAINWINCREATE {
    DWORD dwStyle;
    DWORD dwExStyle;
    const char* spCaption;
    HMENU hMenu;
    HCURSOR hCursor;
    HICON hIcon;
    HWND hHosting;
    WNDPROC MainWindowProc;
    /* Corners, not a size: lx 10 and rx 110 make a window 100 pixels wide, where CreateWindowEx
       takes w = 100. */
    int lx, ty, rx, by;
    gal_pixel iBkColor;
    DWORD_PTR dwAddData;
    DWORD_PTR dwReserved;
} MAINWINCREATE;
typedef MAINWINCREATE* PMAINWINCREATE;

KIT_BEGIN_DECLS

/* {main window, dialog, control} default procedures. */
extern WNDPROC __mg_def_proc[3];
/* These macros read the table at each use, so replacing an entry redirects later calls, while a
   pointer copied earlier keeps the old procedure. */
#define DefaultMainWinProc (__mg_def_proc[0])
#define DefaultDialogProc (__mg_def_proc[1])
#define DefaultControlProc (__mg_def_proc[2])
int PreDefMainWinProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int PreDefDialogProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int PreDefControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

/* Class names are compared without regard to case. */
int AddNewControlClass(PWNDCLASS pWndClass);
BOOL UnregisterWindowClass(const char* szClassName);

/* HWND_INVALID on failure. */
HWND CreateMainWindow(PMAINWINCREATE pCreateInfo);
/* The failure value has all bits set, so a test against 0 misses it. */
HWND CreateWindowEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle, int id, int x,
                    int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData);
BOOL DestroyMainWindow(HWND hWnd);
BOOL DestroyWindow(HWND hWnd);
void MainWindowThreadCleanup(HWND hMainWnd);

BOOL IsWindow(HWND hWnd);
BOOL IsMainWindow(HWND hWnd);
BOOL IsControl(HWND hWnd);
BOOL IsDialog(HWND hWnd);

/* Tree: children in creation order. */
HWND GetParent(HWND hWnd);
HWND GetNextChild(HWND hWnd, HWND hChild);
HWND GetDlgItem(HWND hDlg, int id);
int GetDlgCtrlID(HWND hWnd);

DWORD GetWindowStyle(HWND hWnd);
DWORD GetWindowExStyle(HWND hWnd);
BOOL IncludeWindowStyle(HWND hWnd, DWORD dwStyle);
BOOL ExcludeWindowStyle(HWND hWnd, DWORD dwStyle);
BOOL IncludeWindowExStyle(HWND hWnd, DWORD dwStyle);
BOOL ExcludeWindowExStyle(HWND hWnd, DWORD dwStyle);

const char* GetWindowCaption(HWND hWnd);
BOOL SetWindowCaption(HWND hWnd, const char* spCaption);

/* Pointer-sized: a pointer stored here must not pass through a 32-bit DWORD on the way. */
DWORD_PTR GetWindowAdditionalData(HWND hWnd);
DWORD_PTR SetWindowAdditionalData(HWND hWnd, DWORD_PTR newData);
DWORD_PTR GetWindowAdditionalData2(HWND hWnd);
DWORD_PTR SetWindowAdditionalData2(HWND hWnd, DWORD_PTR newData);

/* C linkage ends here, so the two headers below must declare their own. */
KIT_END_DECLS

#include "kit/window_look.h"
#include "kit/window_state.h"

#endif
