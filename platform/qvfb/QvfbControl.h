#pragma once
// The control FIFO's text lines: injected taps and keys, screenshots, quit.

#include "platform/qvfb/QvfbLayout.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace qvfb {

enum class EControl {
    kNone,     // empty line
    kMouse,    // one mouse record: down, move, up, buttons
    kTap,      // down then up at mouse.x, mouse.y
    kKeyDown,  // key records for code
    kKeyUp,
    kKey,   // down then up
    kDump,  // PNG of the screen to path
    kQuit,
};

struct SControl {
    EControl kind = EControl::kNone;
    SMouseRecord mouse;
    uint32_t code = 0;
    std::string path;
};

// 0 with *out, or -1 with *error naming what is wrong.
int ParseControlLine(const std::string& line, SControl* out, std::string* error);

// Cuts what the FIFO delivers into lines; a partial line waits for the rest.
class CLineBuffer {
public:
    static constexpr size_t kMaxLine = 4096;
    enum EResult { kNoLine, kLine, kTooLong };

    void Feed(const char* data, size_t size);
    // kLine with *line (no LF, no trailing CR); kTooLong once for a line
    // over kMaxLine bytes, whose rest up to its LF is dropped.
    EResult Next(std::string* line);

private:
    std::string pending_;
    size_t scanned_ = 0;
    bool dropping_ = false;
};

}  // namespace qvfb
