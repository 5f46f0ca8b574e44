// The entry of raw input into the kit: the input engines and the test
// injection hand events here; the desktop's thread routes them.
#pragma once

#include <cstdint>

namespace kit {

// Any thread. Queue one raw event and wake the desktop's thread; dropped when
// the kit is not running. Routed later, on the desktop's thread.
// Mouse: screen coordinates and the full button set (bit 0 left, bit 1 right,
// bit 2 middle), not deltas. Key: Linux key code 1..255.
void inputRawMouse(int x, int y, uint32_t buttons);
void inputRawKey(int code, bool pressed);

// Drops queued raw events and the routing state (buttons, capture, last
// position, modifiers). Called when the kit starts and when it ends.
void inputReset();

// Desktop's thread: routes the queued raw events (a no-op on other threads).
void inputDrain();

}  // namespace kit
