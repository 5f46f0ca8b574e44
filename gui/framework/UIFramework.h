// The UI class framework's chief header: the control tables and the frame
// messages that every page, dialog and bar shares.
#pragma once

#include "kit/kit.h"

#include <cstdint>

// ---- frame messages ----

enum : int {
#define QUOR_FRAME_MSG(name, number) name = number,
#include "gui/framework/FrameMessages.def"
#undef QUOR_FRAME_MSG
};

// The menu entry's selection message (VMEM_SELCHANGED), which the frame
// takes as its menu-entry message; wParam holds the entry's id.
enum : int { MSG_FRAME_MENUENTRY = 0xF201 };

// lParam of MSG_TESTREPORT; the sender keeps it alive during the send.
struct UIREPORT_MSG_LPARAM {
    int type;
    int port;
    void* data;
    int size;
};

// ---- control tables ----

// One child control of a table. In a window's copy the class name points at
// the class-name table and every text and record below is the copy's own.
struct _QUOR_CTRLDATA {
    const char* szClassName;
    uint32_t dwStyle;
    int32_t x, y, w, h;
    int32_t id;
    const char* szCaption;
    const char* szCaption2;  // edit boxes: their second text; combo boxes: their caption
    void* pExtraData;        // per class, below
    int32_t nItems;
    void* pItems;  // nItems records of the class's item type
};

// Extra data of "pushbutton" and "skinbutton".
struct _QUORCTRL_BUTTONDATA {
    const char* szImage;
    int32_t value;
};
// Extra data of "vcombobox": its five texts.
struct _QUORCTRL_COMBOBOXDATA {
    const char* szTexts[5];
};
// Extra data of the edit classes that take limits: two values.
struct _QUORCTRL_EDITLIMITS {
    int32_t limits[2];
};
// Extra data of "hspinbox".
struct _QUORCTRL_SPINBOXDATA {
    int32_t value;
};

// Items of "quortabcontrol", "vcombobox" and the edit classes.
struct _QUORCTRL_TABCONTROLITEM {
    int id;
    const char* text;
    int32_t data;
};
struct _QUORCTRL_COMBOBOXITEM {
    int id;
    const char* text;
};
struct _QUORCTRL_EDITITEM {
    const char* text;
};

#define QUOR_CTRL_CLASSES 25
#define QUOR_CTRL_CLASSNAME_SIZE 32
extern const char g_szQuorCtrlClasses[QUOR_CTRL_CLASSES][QUOR_CTRL_CLASSNAME_SIZE];

// The table entry of a class name (whole text, case-sensitive), or null.
const char* findQuorCtrlClass(const char* name);
// Deep copy of one record; a class not in the table leaves `dst` cleared.
void initQuorCtrlData(_QUOR_CTRLDATA* dst, const _QUOR_CTRLDATA* src);
// Releases what initQuorCtrlData allocated for the record.
void freeQuorCtrlData(_QUOR_CTRLDATA* rec);
