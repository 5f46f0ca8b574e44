/* The kit's stock control classes "static" and "trackbar", and the constants
 * of stock classes that own controls reuse. */
#ifndef KIT_CONTROLS_H
#define KIT_CONTROLS_H

#include "kit/types.h"

/* ---- "static" ---- */
#define SS_LEFT 0x0000u
#define SS_CENTER 0x0001u
#define SS_RIGHT 0x0002u
#define SS_BITMAP 0x0004u /* draws the image of STM_SETIMAGE instead of the text */
#define SS_NOTIFY 0x0100u /* a left press posts the parent STN_CLICKED */

/* wParam = BITMAP* (not owned); 0. */
#define STM_SETIMAGE 0xF172
/* wParam = BITMAP** that receives the image (may be null); 0. */
#define STM_GETIMAGE 0xF173

#define STN_CLICKED 4

/* ---- "trackbar" ---- */
#define TBS_VERTICAL 0x0002u /* minimum at the bottom */

/* wParam, lParam: the bounds in either order; equal bounds are refused with
 * -1. The position is clamped into the new range. 0. */
#define TBM_SETRANGE 0xF090
#define TBM_GETMIN 0xF091
/* wParam: the position, clamped into the range; 0. */
#define TBM_SETPOS 0xF092
#define TBM_GETPOS 0xF093
#define TBM_GETMAX 0xF094
/* A change by the user sends the bar itself MSG_COMMAND with
 * wParam = MAKELONG(id, position) and lParam = the bar; a bar without a bound
 * object sends it on to its parent. */

/* ---- constants of stock classes reused by own controls ---- */
#define PBM_SETRANGE 0xF0A0
#define PBM_SETSTEP 0xF0A1
#define PBM_SETPOS 0xF0A2
#define PBM_DELTAPOS 0xF0A3
#define PBM_STEPIT 0xF0A4
#define PBS_NOTIFY 0x0001u
#define PBS_VERTICAL 0x0002u
#define PBN_REACHMAX 1
#define PBN_REACHMIN 2
#define PB_OKAY 0
#define PB_ERR (-1)
#define DLGC_STATIC 0x1000
#define BN_CLICKED 0

#endif
