// The own push button ("vbasebutton"), check box ("vcheckbox") and radio box
// ("vradiobox"). None changes its own checked or pushed state on a tap: a
// tap is posted to the control itself as MSG_COMMAND (id, BN_CLICKED), and
// the owner sets the state with the control's messages.
#pragma once

#include "kit/kit.h"

// Style bits (low word).
#define VBTNS_LATCHED 0x0001u      // push button: only the owner sets the pushed state
#define VBTNS_3STATEIMAGE 0x0002u  // push button: a face strip of 3 cells, not 4
#define VBTNS_LEFT 0x0010u
#define VBTNS_CENTER 0x0020u
#define VBTNS_RIGHT 0x0040u  // without VBTNS_CENTER
#define VBTNS_TOP 0x0100u
#define VBTNS_VCENTER 0x0200u
#define VBTNS_BOTTOM 0x0400u     // without VBTNS_VCENTER
#define VBTNS_SYNCPAINT 0x8000u  // push button: state changes repaint at once

// Own messages; all answer 0.
#define VBTNM_GETPUSHED 0xF0E1   // push button; lParam: int*
#define VBTNM_SETPUSHED 0xF0E2   // push button; lParam: the flag, no repaint
#define VBTNM_GETCHECKED 0xF0E5  // check and radio box; lParam: int*
#define VBTNM_SETCHECKED 0xF0E6  // check and radio box; lParam: the flag, no repaint
#define VBTNM_CLICK 0xF0EA       // all three: Enter pressed and released
#define VBTNM_GETIMAGE 0xF0F1    // push button; wParam: BITMAP**
#define VBTNM_SETIMAGE 0xF0F2    // push button; wParam: BITMAP*, no repaint

// The creation data (additional data) of a push button (its face strip) and
// of a check box (a state strip used instead of "checkbox_states"); the
// image may be null.
typedef struct _VBUTTON_CREATEDATA {
    BITMAP* image;
} VBUTTON_CREATEDATA;

KIT_BEGIN_DECLS

BOOL RegisterVBaseButtonControl(void);
BOOL RegisterVCheckBoxControl(void);
BOOL RegisterVRadioBoxControl(void);
int VBaseButtonControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int VCheckBoxControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);
int VRadioBoxControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
