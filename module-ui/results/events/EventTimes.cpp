/*
 * Turns event times and durations into text. A tick is a tenth of a second and holds 800 frames of
 * 125 us each. The clock functions add ticks to a start second and convert with localtime_r, so
 * their result is in local time; the span functions need no calendar.
 */
#include "module-ui/results/events/EventTimes.h"

#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

constexpr uint64_t kFramesPerTick = 800;
constexpr double kFramesPerSecond = 8000.0;

// The local date and time of the second, the tenth or milliseconds left to the caller.
void clockParts(uint64_t seconds, struct tm* parts)
{
    std::memset(parts, 0, sizeof *parts);
    const time_t t = static_cast<time_t>(seconds);
    localtime_r(&t, parts);
}

}  // namespace

void formatEventClock(char* buffer, uint32_t start, uint64_t time, size_t size)
{
    struct tm parts;
    clockParts(static_cast<uint64_t>(start) + time / 10, &parts);
    std::snprintf(buffer, size, "%02d/%02d/%02d %02d:%02d:%02d.%d", (parts.tm_year + 1900) % 100, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, static_cast<int>(time % 10));
}

// Whole ticks are carried out of the frames before the seconds are split off. Time 19 with frame
// 1000 becomes 20 ticks and 200 frames: 2 seconds after the start, and 200 / 8 = 25 milliseconds,
// shown as ".025".
void formatEventClockExt(char* buffer, uint32_t start, uint64_t time, uint64_t frame, size_t size)
{
    const uint64_t ticks = time + frame / kFramesPerTick;
    const uint64_t rest = frame % kFramesPerTick;
    struct tm parts;
    clockParts(static_cast<uint64_t>(start) + ticks / 10, &parts);
    const int millis = static_cast<int>(((ticks % 10) * kFramesPerTick + rest) / 8);
    std::snprintf(buffer, size, "%02d/%02d/%02d %02d:%02d:%02d.%03d", (parts.tm_year + 1900) % 100, parts.tm_mon + 1,
                  parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec, millis);
}

void formatTickSpan(char* buffer, uint32_t ticks, size_t size)
{
    // The hours wrap at 24: 900000 ticks, which are 25 hours, show as "01:00:00.0".
    std::snprintf(buffer, size, "%02u:%02u:%02u.%u", ticks / 36000 % 24, ticks / 600 % 60, ticks / 10 % 60, ticks % 10);
}

// Days are split off instead of dropped: 900000 ticks give 1 day and 25 - 24 = 1 hour, "1
// 01:00:00.0".
void formatTickSpanWithDays(char* buffer, uint32_t ticks, size_t size)
{
    const uint32_t days = ticks / 864000;
    std::snprintf(buffer, size, "%u %02u:%02u:%02u.%u", days, ticks / 36000 - days * 24,
                  ticks / 600 - ticks / 36000 * 60, ticks / 10 % 60, ticks % 10);
}

// Picks the unit by size, from us to days, with one decimal. One frame shows as "125.0 us". The
// upper limits are exclusive, so exactly 60 seconds still shows as "60.0 s", and hours run up to
// 60 before days take over.
void formatFrameSpan(char* buffer, uint32_t ticks, uint32_t frames, size_t size)
{
    // 150 hours are 4.3e9 frames: the product needs 64 bits.
    const double s = static_cast<double>(ticks * kFramesPerTick + frames) / kFramesPerSecond;
    if (s < 1) {
        const double m = s * 1000;
        if (m < 1)
            std::snprintf(buffer, size, "%.1f us", m * 1000);
        else
            std::snprintf(buffer, size, "%.1f ms", m);
    } else if (s > 60) {
        const double m = s / 60;
        if (m > 60) {
            const double h = m / 60;
            if (h > 60)
                std::snprintf(buffer, size, "%.1f d", h / 24);
            else
                std::snprintf(buffer, size, "%.1f h", h);
        } else {
            std::snprintf(buffer, size, "%.1f m", m);
        }
    } else {
        std::snprintf(buffer, size, "%.1f s", s);
    }
}
