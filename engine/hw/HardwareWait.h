// The wait on the module once the writes before it are sent (FlushBeforeWait:
// a settling time, a pulse's length). The programs sleep (CThread::Sleep,
// which an engine thread's stop cuts short). A test may set another wait:
// with no module, or a stand-in whose clock only the test steps, nothing
// changes while the engine waits, so its fixtures let the waits pass at once.
#pragma once

using HardwareWaitFn = void (*)(unsigned long ms);

// Waits ms milliseconds on the module, the way that is set.
void HardwareWait(unsigned long ms);
// Sets that way, nullptr the real sleep; returns the one it replaces.
HardwareWaitFn SetHardwareWait(HardwareWaitFn wait);
