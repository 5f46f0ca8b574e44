// "quorkeyboard1": the on-screen keyboard. One window holds a title line, the
// input line ("kbdedit") and a key area ("vtabcontrol1") with one push button
// per key. The mode picks the key layout and the input rules; an accepted
// Apply posts MSG_COMMAND (id, EDITN_APPLY) to the parent, which then reads
// the text with MSG_GETTEXT. The layout and the key characters are asked of
// the keyboard's own window (KBDM_GETTEMPLATE, KBDM_GETKEYCHARS), so that a
// bound object can answer with others.
#pragma once

#include "gui/kit-ext/CtrlKbdEdit.h"
#include "gui/kit-ext/QuorItem.h"

#include "kit/kit.h"

#include <cstdint>

// Style bits (low word; passed on to the input line, KBDS_PASSWORD only in
// the password mode).
#define KBDS_NOAUTOFIX 0x0010u    // the second Apply in a row does not correct
#define KBDS_NOAUTOCHECK 0x0020u  // every Apply is accepted
#define KBDS_DARK 0x8000u         // black background, white element colours

// Modes; 12 and anything outside 1..16 is single-line text kept as typed.
enum {
    KBD_MODE_SLTEXT = 1,
    KBD_MODE_MLTEXT = 2,
    KBD_MODE_IPV4 = 3,
    KBD_MODE_IPV6 = 4,
    KBD_MODE_MACADDR = 5,
    KBD_MODE_BINTEXT = 6,
    KBD_MODE_HEXTEXT = 7,
    KBD_MODE_DECNUM = 8,
    KBD_MODE_FLOATNUM = 9,
    KBD_MODE_USERNAME = 10,
    KBD_MODE_PASSWORD = 11,
    KBD_MODE_RAWTEXT = 12,
    KBD_MODE_URLTEXT = 13,
    KBD_MODE_ORSAPLUS = 14,
    KBD_MODE_MINITEXT = 15,
    KBD_MODE_SCIENTIFIC = 16,
};

// Own messages.
#define KBDM_GETTEMPLATE 0xF201  // wParam: mode; lParam: const QOKEYBOARD_TEMPLATE** (may be 0); 1
#define KBDM_GETKEYCHARS 0xF202  // wParam: key id; lParam: buffer of 16 bytes or 0; 1 with a character

#define EDITN_APPLY 0xEF12  // notify code of an accepted Apply

// Child ids.
#define KBD_ID_KEYAREA 60000
#define KBD_ID_INPUT 60001
#define KBD_ID_TITLE 60002

// Function keys; character keys use the kit's scan codes, symbols 301..328.
enum {
    KBD_KEY_APPLY = 201,
    KBD_KEY_DELALL = 202,
    KBD_KEY_SHIFT = 203,
    KBD_KEY_CAPS = 204,
    KBD_KEY_SYMBOL = 205,
    KBD_KEY_SIGN = 206,
    KBD_KEY_DEL = 207,
    KBD_KEY_BACKSPACE = 208,
    KBD_KEY_EXPONENT = 209,
};

// The edit data: the keyboard's creation data (and the edit box's).
typedef struct _QUOREDIT_DWADDDATA {
    int32_t mode;
    char* title;  // owned by the caller; may be 0
    int32_t itemCount;
    PQUORITEM items;               // the edit box's choices; the keyboard ignores them
    int32_t minLength, maxLength;  // characters; both 0: no limit
    int32_t intMin, intMax;        // decimal mode
    uint32_t hexMin, hexMax;       // hex mode, the bytes as one number; both 0: no limit
    float floatMin, floatMax;      // float and scientific modes; both 0: no limit
    int32_t clearPassword;         // the edit box shows a password in clear
} QUOREDIT_DWADDDATA;

// One key: label, skin file (or 0), font (index into the own font list; one
// outside it keeps the kit font), id and rectangle in the key area.
typedef struct _QOKEYBOARD_KEY {
    const char* label;
    const char* skin;
    int font;
    int id;
    int x, y, w, h;
} QOKEYBOARD_KEY;

// One layout: the title line, the input line and one or two pages of keys
// (no symbol page: count 0).
typedef struct _QOKEYBOARD_TEMPLATE {
    int titleFont;
    int titleX, titleY, titleW, titleH;
    int inputX, inputY, inputW, inputH;
    int keyCount;
    const QOKEYBOARD_KEY* keys;
    int symbolCount;
    const QOKEYBOARD_KEY* symbolKeys;
} QOKEYBOARD_TEMPLATE;

#define KBD_TITLE_MAX 127

// The keyboard state (second additional data).
typedef struct _QOKEYBOARDDATA {
    int mode;
    int32_t minLength, maxLength;
    int32_t intMin, intMax;
    uint32_t hexMin, hexMax;
    float floatMin, floatMax;
    int32_t clearPassword;
    char title[KBD_TITLE_MAX + 1];
    HWND titleLine, inputLine, keyArea;  // keyArea HWND_INVALID while no layout is built
    int caps, shift, symbol;
    int applyArmed;
} QOKEYBOARDDATA;

KIT_BEGIN_DECLS

// The record a keyboard made without data uses: mode 1, "Text Editor", no
// limits, clear password.
extern const QUOREDIT_DWADDDATA g_stVEditDefaultAddData;

// Loads the key skins, then registers the class; TRUE when the kit took it.
BOOL RegisterVKeyBoard1Control(void);
// The skins stay loaded for the life of the kit; TerminateGUI frees them.
void ReleaseVKeyBoard1Skins(void);
int VKeyBoard1ControlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
