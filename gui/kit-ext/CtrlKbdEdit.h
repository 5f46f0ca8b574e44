// "kbdedit": the input line of the on-screen keyboard. It is not typed into:
// it holds the text (UTF-8, one cell per character), a caret and a
// selection, and the keyboard's input rules drive it with the messages
// below. It lays its text out itself, right- and bottom-aligned, on one or
// more lines, in the first of up to three fonts in which it fits. A touch
// selects whole characters; the arrow-key focus movement moves through them.
#pragma once

#include "kit/kit.h"

// Style bits the keyboard passes on.
#define KBDES_SELECTALL 0x0001u  // setting the text selects all of it
#define KBDS_PASSWORD 0x0100u    // each character shown as a dot, half the font size wide

// Own messages; all answer 0. Positions are characters, 0 to the length.
#define KBDEM_GETSELSTART 0xF0B1     // wParam: optional int* set to 0; lParam: int* start
#define KBDEM_GETSELEND 0xF0B2       // the same for the end
#define KBDEM_SETSELSTART 0xF0B3     // lParam: position; ignored outside 0..length
#define KBDEM_SETSELEND 0xF0B4       // the same for the end
#define KBDEM_INSERTTEXT 0xF0C1      // lParam: text in place of the selection; 0 deletes it
#define KBDEM_REMOVEBACKWARD 0xF0C2  // the selection, else the character before the caret
#define KBDEM_REMOVEFORWARD 0xF0C3   // the selection, else the character at the caret
#define KBDEM_REMOVEALL 0xF0C4

// One character: its bytes (at most 7) and a zero, and where the last layout put it.
typedef struct _KBDEDITCELL {
    char bytes[8];
    int width;
    int line;
    RECT box;  // relative to the text block
} KBDEDITCELL;

#define KBDEDIT_FONTS_MAX 3

// The edit state (second additional data).
typedef struct _KBDEDITDATA {
    int fontCount;
    PLOGFONT fonts[KBDEDIT_FONTS_MAX];  // entries 1, 2 and 4 of the own font list, else the window font
    int capacity;                       // cells allocated; grows only
    int length;                         // characters
    KBDEDITCELL* cells;
    RECT textBlock;  // client coordinates
    int font;        // the candidate the last layout chose
    int caretMade;
    int selStart, selEnd;  // -1 before the first text
    int tracking, anchor, current;
} KBDEDITDATA;

KIT_BEGIN_DECLS

// The place where a keyboard could be opened for the kit's own edits: a
// window procedure called after their handling of a press and a release.
// Starts null and nothing sets it; the kit here has no stock edit classes,
// which would call it.
extern WNDPROC quorspec_edit_skbdhook;

// Bytes of the character at p as the input line splits its text: below 0x80
// one, else the lead byte's leading ones; 0 ends the text (the terminating
// zero, more than 7 bytes, or a zero inside the character).
int KBDEditCharBytes(const char* p);

BOOL RegisterKBDEditControl(void);
int KBDEditCtrlProc(HWND hWnd, int message, WPARAM wParam, LPARAM lParam);

KIT_END_DECLS
