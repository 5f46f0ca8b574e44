// The entry and close steps of the pages that need their port's engine in
// a measurement mode while they are open. Each page unit keeps its own two
// thread objects (one per port), made on first need and kept for the
// program.
#pragma once

class CModeSetupThread;

namespace modesetup {

enum EPageUnit { UNIT_JITTER_SHEET, UNIT_JITTER_TOLERANCE, UNIT_JITTER_TRANSFER, UNIT_WANDER_SHEET, PAGE_UNITS };

// The unit's thread of the port, made when there is none; null for a
// port other than 0 and 1 or an unknown unit.
CModeSetupThread* threadOf(EPageUnit unit, int port);

// Entry (on) and close (off): sets the thread's direction and shows the
// please-wait box over it, which starts the run; the page goes on at once.
// A close while the main frame shuts down does nothing. 0 when a box was
// shown, -1 otherwise.
int switchMode(EPageUnit unit, int port, bool on);

}  // namespace modesetup
