#pragma once
// The command line: the options the GUI programs start us with, plus ours.

#include <string>

namespace qvfb {

struct SQvfbOptions {
    int app = 0;      // -app
    int display = 0;  // -display, the n in the names
    int left = 0;     // -left, -top: where the screen sits (window position)
    int top = 0;
    int width = 800;  // -width, -height
    int height = 460;
    int depth = 16;          // -depth, only 16
    bool noDeco = false;     // -no-deco, accepted and ignored
    bool headless = false;   // -headless: no window, whatever DISPLAY names
    std::string ctl;         // -ctl, default ControlPath(display, app)
    std::string dumpOnExit;  // -dump-on-exit, PNG written at stop
};

constexpr int kMaxSide = 4096;

// 0 with *out filled, or -1 with *error.
int ParseOptions(int argc, const char* const argv[], SQvfbOptions* out, std::string* error);

extern const char kUsage[];

}  // namespace qvfb
