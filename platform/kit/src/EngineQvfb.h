// The "qvfb" graphics engine: the screen is the pixel area of the frame-buffer
// program's System V shared memory; the kit draws straight into it and tells
// the program what changed through the header's update fields.
#pragma once

#include "platform/kit/src/Dc.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace kit {

// QVFB_Available: the segment of this display and application exists.
bool qvfbAvailable(int display, int app);

class CQvfbScreen {
public:
    CQvfbScreen() = default;
    ~CQvfbScreen();  // detaches
    CQvfbScreen(const CQvfbScreen&) = delete;
    CQvfbScreen& operator=(const CQvfbScreen&) = delete;

    // QVFB_VideoInit: attaches the segment, waits up to `waitMs` for the
    // header's magic and checks it (version 1, depth 16, a pixel area inside
    // the segment). False on any failure, nothing kept.
    bool attach(int display, int app, int waitMs = 1000);

    // The screen over the segment's pixels; it keeps this object (and so the
    // attachment) alive.
    static std::shared_ptr<CSurface> surfaceOf(const std::shared_ptr<CQvfbScreen>& screen);
    int width() const { return m_surface.width; }
    int height() const { return m_surface.height; }

    // Compares the screen with what was last published and, when something
    // changed, writes the bounding rectangle and bumps the update counter.
    void flush();

private:
    void detach();

    uint8_t* m_base = nullptr;
    CSurface m_surface;
    std::mutex m_mu;                 // guards m_shadow
    std::vector<uint16_t> m_shadow;  // the screen as last published
    uint64_t m_nFlushedTouches = 0;  // screenTouches() at the last compare
    bool m_bRecheck = true;          // the last compare followed a touch: compare once more
    RECT m_recheck{0, 0, 0, 0};      // what that compare covered
};

}  // namespace kit
