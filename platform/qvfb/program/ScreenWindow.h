#pragma once
// The screen shown in a window of an X display, when one is reachable.
// Clicks and keys in the window come back through the callbacks as the
// records the pipes carry.

#include "platform/qvfb/QvfbLayout.h"
#include "platform/qvfb/QvfbOptions.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace qvfb {

struct SWindowCallbacks {
    std::function<void(const SMouseRecord&)> mouse;
    std::function<void(const SKeyRecord&)> key;
    // The display went away: clean up now, the program exits right after.
    std::function<void()> lost;
};

class CScreenWindow {
public:
    virtual ~CScreenWindow() = default;
    // The display connection, for poll.
    virtual int Fd() const = 0;
    // Handles every queued event; false once the window was closed.
    virtual bool Pump() = 0;
    // Redraws what changed since the last call, judged by the update counter.
    virtual void Refresh() = 0;
};

// The window on $DISPLAY, or null (headless) when DISPLAY is unset or
// names no reachable server; the latter is reported on standard error.
std::unique_ptr<CScreenWindow> OpenScreenWindow(const SQvfbOptions& options, const uint8_t* segment,
                                                SWindowCallbacks callbacks);

}  // namespace qvfb
