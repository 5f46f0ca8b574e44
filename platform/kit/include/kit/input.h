/* Input: key-status flags, scan codes and mouse capture. */
#ifndef KIT_INPUT_H
#define KIT_INPUT_H

#include "kit/types.h"

/* Key-status flags: lParam of key messages and, with the button bits, wParam
 * of mouse messages (modifiers and buttons held after the event). Lock states
 * and repeats are not reported. */
#define KS_RIGHTSHIFT 0x00000001u
#define KS_LEFTSHIFT 0x00000002u
#define KS_LEFTALT 0x00000004u
#define KS_RIGHTALT 0x00000008u
#define KS_LEFTCTRL 0x00000010u
#define KS_RIGHTCTRL 0x00000020u
#define KS_LEFTBUTTON 0x00001000u
#define KS_RIGHTBUTTON 0x00002000u
#define KS_MIDDLEBUTTON 0x00004000u

/* Scan codes: the Linux key codes, wParam of key messages. */
#define SCANCODE_ESCAPE 1
#define SCANCODE_1 2
#define SCANCODE_2 3
#define SCANCODE_3 4
#define SCANCODE_4 5
#define SCANCODE_5 6
#define SCANCODE_6 7
#define SCANCODE_7 8
#define SCANCODE_8 9
#define SCANCODE_9 10
#define SCANCODE_0 11
#define SCANCODE_MINUS 12
#define SCANCODE_EQUAL 13
#define SCANCODE_BACKSPACE 14
#define SCANCODE_Q 16
#define SCANCODE_W 17
#define SCANCODE_E 18
#define SCANCODE_R 19
#define SCANCODE_T 20
#define SCANCODE_Y 21
#define SCANCODE_U 22
#define SCANCODE_I 23
#define SCANCODE_O 24
#define SCANCODE_P 25
#define SCANCODE_ENTER 28
#define SCANCODE_LEFTCONTROL 29
#define SCANCODE_A 30
#define SCANCODE_S 31
#define SCANCODE_D 32
#define SCANCODE_F 33
#define SCANCODE_G 34
#define SCANCODE_H 35
#define SCANCODE_J 36
#define SCANCODE_K 37
#define SCANCODE_L 38
#define SCANCODE_SEMICOLON 39
#define SCANCODE_APOSTROPHE 40
#define SCANCODE_GRAVE 41
#define SCANCODE_LEFTSHIFT 42
#define SCANCODE_BACKSLASH 43
#define SCANCODE_Z 44
#define SCANCODE_X 45
#define SCANCODE_C 46
#define SCANCODE_V 47
#define SCANCODE_B 48
#define SCANCODE_N 49
#define SCANCODE_M 50
#define SCANCODE_COMMA 51
#define SCANCODE_PERIOD 52
#define SCANCODE_SLASH 53
#define SCANCODE_RIGHTSHIFT 54
#define SCANCODE_LEFTALT 56
#define SCANCODE_SPACE 57
#define SCANCODE_CAPSLOCK 58
#define SCANCODE_F1 59
#define SCANCODE_F2 60
#define SCANCODE_F3 61
#define SCANCODE_F4 62
#define SCANCODE_RIGHTCONTROL 97
#define SCANCODE_RIGHTALT 100
#define SCANCODE_HOME 102
#define SCANCODE_CURSORBLOCKUP 103
#define SCANCODE_CURSORBLOCKLEFT 105
#define SCANCODE_CURSORBLOCKRIGHT 106
#define SCANCODE_CURSORBLOCKDOWN 108

KIT_BEGIN_DECLS

/* Every mouse message goes to hWnd, in its client coordinates and without
 * being handed on to children, until ReleaseCapture or until hWnd is
 * destroyed or disabled. Returns the previous holder (0 when none); 0 and
 * nothing changed for a window that is not a live main window or control of
 * the calling thread. */
HWND SetCapture(HWND hWnd);
HWND GetCapture(void);
void ReleaseCapture(void);

KIT_END_DECLS

#endif
