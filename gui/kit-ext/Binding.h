// Binding of kit windows to window objects, and the one procedure every
// message of a real window passes through.
#pragma once

#include "kit/kit.h"

// Binding messages, sent to the window itself.
#define MSG_CPLUSPLUS_ATTACH (MSG_USER + 11)       // 2059: wParam = the new handle
#define MSG_CPLUSPLUS_DETACH (MSG_USER + 12)       // 2060: last message of a window
#define MSG_CPLUSPLUS_PREPARE (MSG_USER + 21)      // 2069
#define MSG_CPLUSPLUS_CREATECHILD (MSG_USER + 22)  // 2070
#define MSG_CPLUSPLUS_CREATESPECS (MSG_USER + 23)  // 2071
#define MSG_CPLUSPLUS_INITCHILD (MSG_USER + 31)    // 2079: creation complete
#define MSG_CPLUSPLUS_DELETECHILD (MSG_USER + 41)  // 2089: lParam 1 from the kit

KIT_BEGIN_DECLS

// Hook pointers, null until the frame installs them before its first window.
extern WNDPROC quorspec_cpluspluswnd_proc_ptr;
extern int (*quorspec_minigui_inithook)(int argc, const char* argv[]);
extern int (*quorspec_minigui_termhook)(int code);

// Active application index the hook procedure saw last; -1 at start.
extern int gal_appindex_active;

// CreateMainWindow / CreateWindowEx with the object bound from the first
// message on; HWND_INVALID on failure.
HWND CreateMainWindowCplusplus(PMAINWINCREATE pCreateInfo, void* object);
HWND CreateWindowCplusplusEx(const char* spClassName, const char* spCaption, DWORD dwStyle, DWORD dwExStyle, int id,
                             int x, int y, int w, int h, HWND hParentWnd, DWORD_PTR dwAddData, void* object);

// 0 for anything but a main window or control; the setter returns the old
// pointer and changes nothing for other handles.
void* GetWindowCplusplusPtr(HWND hWnd);
void* SetWindowCplusplusPtr(HWND hWnd, void* object);

// The hook procedure: the framework procedure when installed, else the
// window's own procedure.
int quorspec_wnd_proc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
