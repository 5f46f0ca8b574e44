/*
 * Attaches a System V shared-memory frame buffer, exposes its pixels as a surface and reports
 * which rectangle changed. Nothing can be drawn or published until attach succeeds: it validates
 * the header, points the surface into the segment and copies the pixels into a private shadow.
 * Drawing then goes directly to the shared pixels, and flush finds the changes by comparing them
 * with the shadow. The shadow and the pending recheck rectangle carry state from one flush to the
 * next.
 */
#include "platform/kit/src/EngineQvfb.h"

#include "platform/kit/src/Rect.h"
#include "platform/qvfb/QvfbLayout.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sys/shm.h>
#include <thread>

// The pixels are little-endian 5-6-5 words; the kit's surface is native words.
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the qvfb screen needs a little-endian host");

namespace kit {

namespace {

int segmentId(int display, int app)
{
    key_t key = qvfb::SegmentKey(display, app);
    if (key == static_cast<key_t>(-1))
        return -1;
    // Size 0 without IPC_CREAT only looks up an existing segment, so probing never creates one.
    return shmget(key, 0, 0);
}

}  // namespace

bool qvfbAvailable(int display, int app)
{
    return segmentId(display, app) != -1;
}

CQvfbScreen::~CQvfbScreen()
{
    detach();
}

void CQvfbScreen::detach()
{
    // Runs with nothing attached too, because attach calls it first and the destructor calls it
    // last. The surface is reset as well, since its pixel pointer leads into the segment.
    if (m_base)
        shmdt(m_base);
    m_base = nullptr;
    m_surface = CSurface();
    m_shadow.clear();
}

bool CQvfbScreen::attach(int display, int app, int waitMs)
{
    detach();
    int id = segmentId(display, app);
    if (id == -1)
        return false;
    struct shmid_ds ds;
    // A segment shorter than the header is refused before ReadHeader could read past its end.
    if (shmctl(id, IPC_STAT, &ds) != 0 || ds.shm_segsz < qvfb::kHeaderSize)
        return false;
    void* p = shmat(id, nullptr, 0);
    if (p == reinterpret_cast<void*>(-1))
        return false;
    m_base = static_cast<uint8_t*>(p);

    // The program writes the magic last; a reader that sees it sees the rest.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    qvfb::SQvfbHeader h = qvfb::ReadHeader(m_base);
    // Polls every 10 ms until the deadline; with waitMs 0 the header is read just once.
    while (h.magic != qvfb::kMagic && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        h = qvfb::ReadHeader(m_base);
    }
    uint64_t size = ds.shm_segsz;
    // Even offsets and line steps keep each row aligned for 16-bit pixels. The end of the pixel
    // area is computed in 64 bits so it cannot wrap: 240x320 with a line step of 480 needs 153600
    // bytes after dataOffset.
    bool ok = h.magic == qvfb::kMagic && h.version == qvfb::kVersion && h.depth == qvfb::kDepth && h.width >= 1 &&
              h.height >= 1 && h.width <= 16384 && h.height <= 16384 && h.linestep >= h.width * 2 &&
              h.linestep % 2 == 0 && h.dataOffset >= qvfb::kHeaderSize && h.dataOffset % 2 == 0 &&
              uint64_t{h.dataOffset} + uint64_t{h.linestep} * h.height <= size;
    if (!ok) {
        detach();
        return false;
    }
    m_surface.width = static_cast<int>(h.width);
    m_surface.height = static_cast<int>(h.height);
    m_surface.pitch = static_cast<int>(h.linestep);
    m_surface.pixels = reinterpret_cast<uint16_t*>(m_base + h.dataOffset);
    // Shadow rows are packed at width pixels, while surface rows lie linestep bytes apart, hence
    // the copy row by row.
    m_shadow.resize(static_cast<size_t>(h.width) * h.height);
    for (int y = 0; y < m_surface.height; ++y)
        std::memcpy(&m_shadow[static_cast<size_t>(y) * h.width], m_surface.row(y), h.width * 2u);
    // Makes the first flush compare the whole screen even if no touch was counted.
    m_bRecheck = true;
    m_recheck = makeRect(0, 0, m_surface.width, m_surface.height);
    return true;
}

std::shared_ptr<CSurface> CQvfbScreen::surfaceOf(const std::shared_ptr<CQvfbScreen>& screen)
{
    if (!screen || !screen->m_base)
        return nullptr;
    // The aliasing constructor points at the member but shares ownership of the whole screen
    // object.
    return std::shared_ptr<CSurface>(screen, &screen->m_surface);
}

void CQvfbScreen::flush()
{
    std::lock_guard<std::mutex> lk(m_mu);
    if (!m_base)
        return;
    // Most messages draw nothing: the compare runs only when a context over
    // the screen was taken since, and once more after that, so that a drawing
    // call still running on another thread during a compare is published too.
    // Only what those contexts could reach is compared, and that once more.
    const uint64_t touches = screenTouches();
    if (touches == m_nFlushedTouches && !m_bRecheck)
        return;
    // The count was read before this rectangle, so a count that moves on in between still differs
    // at the next flush and causes another compare.
    const RECT touched = takeScreenTouched();
    const RECT area = rectIntersect(rectUnion(touched, m_bRecheck ? m_recheck : RECT{0, 0, 0, 0}),
                                    makeRect(0, 0, m_surface.width, m_surface.height));
    // With the count going from 5 to 6, this flush sets the flag, the next one at 6 compares once
    // more and clears it, and the one after returns early.
    m_bRecheck = touches != m_nFlushedTouches;
    m_recheck = touched;
    m_nFlushedTouches = touches;
    const int w = m_surface.width;
    int left = w, top = -1, right = 0, bottom = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        uint16_t* row = m_surface.row(y);
        uint16_t* old = &m_shadow[static_cast<size_t>(y) * w];
        if (std::memcmp(row + area.left, old + area.left, static_cast<size_t>(rectWidth(area)) * 2) == 0)
            continue;
        // Trims to the half-open range [a, b): if only pixels 3 and 6 differ, a is 3, b is 7 and
        // four pixels are copied.
        int a = area.left, b = area.right;
        while (a < b && row[a] == old[a])
            ++a;
        while (b > a && row[b - 1] == old[b - 1])
            --b;
        if (a == b)
            continue;  // changed back while we looked
        left = std::min(left, a);
        right = std::max(right, b);
        if (top < 0)
            top = y;
        bottom = y + 1;
        std::memcpy(old + a, row + a, static_cast<size_t>(b - a) * 2);
    }
    if (top >= 0)
        qvfb::PublishUpdate(m_base, left, top, right, bottom);
}

}  // namespace kit
