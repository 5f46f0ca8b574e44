/* The kit's extension interface: hooks the extension defines, and kit calls
 * meant only for the extension. Programs link `kit` with the extension
 * library; the kit's own tests link `kit_ext_stub`. */
#ifndef KIT_EXT_API_H
#define KIT_EXT_API_H

#include "kit/bitmap.h"
#include "kit/types.h"
#include "kit/window.h"

typedef struct _KITX_SETTINGS {
    int appindex;
    int withgui;
    int holdgui;
    int noclean_initscr;
    const char* runroot; /* null: none */
    int32_t* opts;       /* the 256-word options block, or null */
} KITX_SETTINGS;

/* Window kinds of kit_WindowKind. */
#define KIT_KIND_NONE 0
#define KIT_KIND_MAIN 1
#define KIT_KIND_CONTROL 2
#define KIT_KIND_DESKTOP 3

KIT_BEGIN_DECLS

/* ---- Hooks: defined by the extension, called by the kit. ---- */

/* InitGUI, before the kit's own start; non-zero fails the start. */
int kitx_init_begin(int argc, const char* argv[]);
/* TerminateGUI, after the kit's own shutdown. */
void kitx_term_end(int code);
/* Read each time a setting is needed. */
const KITX_SETTINGS* kitx_settings(void);
/* Every creation: record set up, before MSG_NCCREATE. */
void kitx_on_attach(HWND hWnd);
/* Every successful creation, before the handle is returned. */
void kitx_on_created(HWND hWnd);
/* Every destruction, right after MSG_DESTROY was accepted. */
void kitx_on_destroying(HWND hWnd);
/* Every destruction, last step before the record is released. */
void kitx_on_detach(HWND hWnd);
/* Procedure through which every message of a real window passes; null: the
 * window's own procedure. */
WNDPROC kitx_delivery_proc(void);
/* Messages 400-415 in the default main-window and control procedures. */
int kitx_focus_msg(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
/* After the kit's stock classes / at TerminateGUI. */
BOOL kitx_register_classes(void);
void kitx_unregister_classes(void);

/* SaveMyBitmapToFile for the "png" row of the image-type table: writes the
 * bitmap to `area`, 0 on success. */
int kitx_save_png(MG_RWops* area, const MYBITMAP* bmp);

/* ---- Kit calls for the extension. ---- */

/* PNG encoder (libpng): 8-bit RGB rows converted per the bitmap's depth (15, 16,
 * 24, 32); `level` 0-9, or -1 for the library's default. 0, or -1 when the depth
 * is not supported or a write failed. */
int kit_WritePng(MG_RWops* area, const MYBITMAP* bmp, int level);
/* The kit's pixel-to-RGB conversion for a bitmap depth; FALSE for other depths. */
BOOL kit_Pixel2RGBDepth(int depth, uint32_t pixel, BYTE* r, BYTE* g, BYTE* b);

/* CreateMainWindow / CreateWindowEx with the object pointer stored before
 * kitx_on_attach. */
HWND kit_CreateMainWindowObj(PMAINWINCREATE pCreateInfo, void* obj);
HWND kit_CreateWindowObjEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle, int id,
                           int x, int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData, void* obj);

/* Per-window extension fields; setters return the previous value, getters and
 * setters give 0 for anything but a main window or control. */
void* kit_GetObjField(HWND hWnd);
void* kit_SetObjField(HWND hWnd, void* obj);
BITMAP* kit_GetSkinField(HWND hWnd);
BITMAP* kit_SetSkinField(HWND hWnd, BITMAP* skin);
/* Child-invalidation switch, stored 0 = on. */
int kit_GetNoInvChildField(HWND hWnd);
int kit_SetNoInvChildField(HWND hWnd, int value);

/* KIT_KIND_*; the "normal window" test is main window or control. Any thread. */
int kit_WindowKind(HWND hWnd);

/* Adds to the invalid region (client coordinates, null = all) under its lock;
 * nothing while the region is frozen. */
BOOL kit_AddInvalidRect(HWND hWnd, const RECT* prc, BOOL bErase);
/* The parent's active child becomes none, no MSG_KILLFOCUS. */
void kit_ClearActiveChildSilent(HWND hParent);
/* Window font without MSG_FONTCHANGING / MSG_FONTCHANGED. */
void kit_SetWindowFontNoMsg(HWND hWnd, PLOGFONT pLogFont);

/* Optional engine operation; none of our engines has one. */
int GAL_ChangeActiveApp(void* surface);

KIT_END_DECLS

#endif
