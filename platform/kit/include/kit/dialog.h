/* Modal dialogs and message boxes. */
#ifndef KIT_DIALOG_H
#define KIT_DIALOG_H

#include "kit/types.h"

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

/* Message-box types (the low four bits of the style). */
#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_YESNO 0x00000002u
#define MB_RETRYCANCEL 0x00000003u
#define MB_ABORTRETRYIGNORE 0x00000004u
#define MB_YESNOCANCEL 0x00000005u
#define MB_TYPEMASK 0x0000000Fu

/* One control of a template: position in the dialog's client coordinates. */
typedef struct _CTRLDATA {
    const char* class_name;
    DWORD dwStyle;
    int x, y, w, h;
    int id;
    const char* caption;
    DWORD_PTR dwAddData;
    DWORD dwExStyle;
} CTRLDATA;
typedef CTRLDATA* PCTRLDATA;

/* A dialog: window rectangle in screen coordinates. */
typedef struct _DLGTEMPLATE {
    DWORD dwStyle;
    DWORD dwExStyle;
    int x, y, w, h;
    const char* caption;
    HICON hIcon;
    HMENU hMenu;
    int controlnr;
    PCTRLDATA controls;
    DWORD_PTR dwAddData;
} DLGTEMPLATE;
typedef DLGTEMPLATE* PDLGTEMPLATE;

KIT_BEGIN_DECLS

/* Runs the dialog modally: created hidden with `DlgProc` and the template's
 * controls, MSG_INITDIALOG (first WS_TABSTOP control or 0, lParam), client
 * area recomputed and MSG_CSIZECHANGED, shown and active, the owner disabled
 * (unless it is the desktop); then its own message loop until EndDialog or
 * MSG_QUIT (whose quit flag is set again for the outer loop). The owner is
 * enabled again and the dialog destroyed. Returns the EndDialog result;
 * IDCANCEL when the dialog went without one (its host was destroyed, or
 * MSG_QUIT); -1 when the template, the procedure or the owner is not usable or
 * a control cannot be created (nothing is left behind). Owner thread only. */
int DialogBoxIndirectParam(PDLGTEMPLATE pDlgTemplate, HWND hOwner, WNDPROC DlgProc, LPARAM lParam);
/* Records the result and ends the dialog's loop; the first result counts.
 * FALSE when hDlg is not a running kit dialog. */
BOOL EndDialog(HWND hDlg, int endCode);

/* A modal box with the text (one line per "\n") and the buttons of the type
 * (MB_OK ... MB_YESNOCANCEL), centred over hParentWnd's main window or the
 * screen. Returns the id of the button tapped; Enter chooses the first
 * button, Escape IDCANCEL when the box has one (IDOK for MB_OK). -1 for an
 * unknown type. */
int MessageBox(HWND hParentWnd, const char* pszText, const char* pszCaption, DWORD dwStyle);

KIT_END_DECLS

#endif
