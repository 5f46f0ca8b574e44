// Built without libX11: always headless.

#include "platform/qvfb/program/ScreenWindow.h"

#include <cstdio>
#include <cstdlib>

namespace qvfb {

std::unique_ptr<CScreenWindow> OpenScreenWindow(const SQvfbOptions&, const uint8_t*, SWindowCallbacks)
{
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset, so the message appears only when a display was asked for.
    // The result is nullptr either way.
    if (name && *name)
        std::fprintf(stderr, "qvfb: built without X11 support, running headless\n");
    return nullptr;
}

}  // namespace qvfb
