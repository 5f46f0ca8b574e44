// "quoredit1": the own edit box. It is not typed into: it shows its caption
// aligned by its style (a password masked unless shown in clear, an encoded
// text always as "*****") and a tap or Enter asks for editing by posting the
// box EDITM_CLICK, which the bound object answers with the soft-keyboard
// dialog. The box keeps its own copy of the edit data record.
#pragma once

#include "gui/kit-ext/CtrlKeyboard.h"
#include "gui/kit-ext/QuorItem.h"

#include "kit/kit.h"

#include <cstdint>

// Style bits (low word); no horizontal bit: left, no vertical bit: centred.
#define QES_LEFT 0x0001u  // wins over centre and right
#define QES_CENTER 0x0002u
#define QES_RIGHT 0x0004u
#define QES_TOP 0x0010u  // wins over centre and bottom
#define QES_VCENTER 0x0020u
#define QES_BOTTOM 0x0040u

// Own messages; all answer 0.
#define EDITM_CLICK 0xF141       // posts the box EDITM_SOFTKBD (lParam 1)
#define EDITM_RESET 0xF145       // clears the caption
#define EDITM_SOFTKBD 0xF161     // lParam: 1 open, 0 close; for the bound object
#define EDITM_GETSOFTKBD 0xF162  // lParam: int* set to 0 (no keyboard here)

// Notify code: MSG_COMMAND (own id, EDITN_CHANGED) to the box itself makes
// its text buffer the caption; the edit object sends it to its parent.
#define EDITN_CHANGED 0xEF11

#define QUOREDIT_TEXT_SIZE 256

// The edit state (second additional data), made zeroed at MSG_CREATE.
typedef struct _QUOREDIT1DATA {
    uint32_t mode;
    char* title;                    // own copy, or 0
    char text[QUOREDIT_TEXT_SIZE];  // what MSG_COMMAND (id, EDITN_CHANGED) makes the caption
    int32_t itemCount;
    PQUORITEM items;  // own copy
    uint32_t minLength, maxLength, intMin, intMax;
    uint32_t floatMin, floatMax;  // the record's float words as they are
    uint32_t clearPassword;
    uint32_t pressed;
} QUOREDIT1DATA;

KIT_BEGIN_DECLS

BOOL RegisterQuorEdit1Control(void);
int QuorEdit1CtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
