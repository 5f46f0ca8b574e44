/* Timers in kit ticks of 10 ms. */
#ifndef KIT_TIMER_H
#define KIT_TIMER_H

#include "kit/types.h"

KIT_BEGIN_DECLS

/* Ticks since InitGUI. */
unsigned int GetTickCount(void);
/* One timer per (window, id); setting it again restarts it with the new speed.
 * Speed in ticks, at least 1. MSG_TIMER (id, expiry tick) comes through the
 * owner's queue; missed expiries coalesce. */
BOOL SetTimer(HWND hWnd, int id, int speed);
BOOL KillTimer(HWND hWnd, int id);
BOOL IsTimerInstalled(HWND hWnd, int id);

KIT_END_DECLS

#endif
