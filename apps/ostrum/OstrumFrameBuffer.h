// Starting the frame-buffer program and waiting for its shared memory.
#pragma once

#include <string>
#include <sys/types.h>

// The frame-buffer program and its display (OSTRUM_FB, OSTRUM_FB_DISPLAY).
struct SFrameBufferSettings {
    std::string program = "/usr/local/kesta/bin/qvfb";
    int display = 0;
    bool headless = false;  // "-headless": no window, whatever DISPLAY names
};

// "/tmp/.qtvfb_mouse-%d-%d" of the display and the application index: the
// path the segment's key is made from (ftok with 'b').
std::string FrameBufferKeyPath(int display, int appIndex);

// Removes a segment left at the key by an earlier run, when this user owns
// it (one of another user is logged and kept, and nothing starts), starts
// the program in a process group of its own and waits until its segment
// exists. The wait ends early on the exit flag, on SIGINT or SIGTERM
// (handled as the exit handler does) or when the child has ended (reaped,
// its status logged). The child's process id, or -1 when none was started
// or it ended before its segment came.
pid_t uiapp_invoke_qvfb(int appIndex, const SFrameBufferSettings& settings);
