/* Message numbers and message delivery. */
#ifndef KIT_MESSAGES_H
#define KIT_MESSAGES_H

#include "kit/types.h"

/* Mouse range 1-15. */
#define MSG_FIRSTMOUSEMSG 0x0001
#define MSG_LBUTTONDOWN 0x0001
#define MSG_LBUTTONUP 0x0002
#define MSG_LBUTTONDBLCLK 0x0003
#define MSG_MOUSEMOVE 0x0004
#define MSG_RBUTTONDOWN 0x0005
#define MSG_RBUTTONUP 0x0006
#define MSG_RBUTTONDBLCLK 0x0007
#define MSG_NCLBUTTONDOWN 0x0008
#define MSG_NCLBUTTONUP 0x0009
#define MSG_NCLBUTTONDBLCLK 0x000A
#define MSG_NCMOUSEMOVE 0x000B
#define MSG_NCRBUTTONDOWN 0x000C
#define MSG_NCRBUTTONUP 0x000D
#define MSG_LASTMOUSEMSG 0x000F

/* Key range 16-31. */
#define MSG_FIRSTKEYMSG 0x0010
#define MSG_KEYDOWN 0x0010
#define MSG_CHAR 0x0011
#define MSG_KEYUP 0x0012
#define MSG_LASTKEYMSG 0x001F

#define MSG_CHANGESIZE 0x0022
#define MSG_SIZECHANGING 0x0025
#define MSG_SIZECHANGED 0x0026
#define MSG_CSIZECHANGED 0x0027
#define MSG_SETFOCUS 0x0030
#define MSG_KILLFOCUS 0x0031
#define MSG_CREATE 0x0060
#define MSG_NCCREATE 0x0061
#define MSG_DESTROY 0x0064
#define MSG_CLOSE 0x0066

/* Paint range 160-207. */
#define MSG_FIRSTPAINTMSG 0x00A0
#define MSG_SHOWWINDOW 0x00A0
#define MSG_ERASEBKGND 0x00B0
#define MSG_PAINT 0x00B1
#define MSG_NCPAINT 0x00B2
#define MSG_NCACTIVATE 0x00B3
#define MSG_LASTPAINTMSG 0x00CF

#define MSG_ENDSESSION 0x00D2
#define MSG_ERASEDESKTOP 0x00D4
#define MSG_COMMAND 0x0120
#define MSG_GETDLGCODE 0x0122
#define MSG_INITDIALOG 0x0123
#define MSG_ISDIALOG 0x0128
#define MSG_FONTCHANGING 0x0130
#define MSG_FONTCHANGED 0x0131
#define MSG_GETTEXTLENGTH 0x0132
#define MSG_GETTEXT 0x0133
#define MSG_SETTEXT 0x0134
#define MSG_TIMER 0x0144
#define MSG_QUIT 0x0153

/* Focus-movement range 400-415 (answered by the extension). */
#define MSG_FIRSTFOCUSMSG 400
#define MSG_SETFOCUSRECT 401
#define MSG_GETFOCUSRECT 402
#define MSG_ISFOCUSPARENT 403
#define MSG_GETLEFTINPUT 405
#define MSG_GETUPINPUT 406
#define MSG_GETRIGHTINPUT 407
#define MSG_GETDOWNINPUT 408
#define MSG_LASTFOCUSMSG 415

#define MSG_USER 0x0800

#define PM_NOREMOVE 0
#define PM_REMOVE 1

/* Posted messages one queue holds at most. */
#define KIT_MAX_POSTED 65536

KIT_BEGIN_DECLS

/* Same thread: direct call; other thread: waits until the owner handled it.
 * -1 for an invalid handle. */
int SendMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
/* Direct call, owner thread only. */
int SendAsyncMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
/* Queued before posted messages, no wait: 0 or -1. Any thread. */
int SendNotifyMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
/* Any thread: 0, -1 invalid handle, -2 queue full. */
int PostMessage(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
/* Sets the quit flag of the queue of hWnd's thread: 0 or -1. Any thread. */
int PostQuitMessage(HWND hWnd);

/* Takes from the calling thread's queue (hWnd 0, or a window of this thread). */
BOOL PeekMessageEx(PMSG pMsg, HWND hWnd, int iMsgFilterMin, int iMsgFilterMax, BOOL bWait, UINT uRemoveMsg);
/* Waits; FALSE for MSG_QUIT. */
BOOL GetMessage(PMSG pMsg, HWND hWnd);
BOOL TranslateMessage(const MSG* pMsg);
int DispatchMessage(const MSG* pMsg);

/* The procedure through which the kit delivers, and the window's own one. */
WNDPROC GetWndProc(HWND hWnd);
WNDPROC GetMGWndProc(HWND hWnd);

/* Name of a message number, for logs. */
const char* Message2Str(int message);

KIT_END_DECLS

#endif
