// The time texts of the event log. An event's time counts ticks of 100 ms
// from the measurement start; a frame is 125 us, 800 frames a tick. Every
// text goes into a buffer of `size` bytes; EVENT_TIME_TEXT holds any value
// of a 32-bit time, duration or count.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t EVENT_TIME_TEXT = 64;

// "yy/mm/dd hh:mm:ss.t" in local time: `start` seconds since the epoch plus
// `time` ticks (a sum of a time and a duration may pass 32 bits).
void formatEventClock(char* buffer, uint32_t start, uint64_t time, size_t size);
// "yy/mm/dd hh:mm:ss.mmm": the same with the frames of the tick; frames of
// a tick or more carry into the time first, so the milliseconds stay 0 to 999.
void formatEventClockExt(char* buffer, uint32_t start, uint64_t time, uint64_t frame, size_t size);
// A duration in ticks as "hh:mm:ss.t" (the hours modulo 24).
void formatTickSpan(char* buffer, uint32_t ticks, size_t size);
// A duration in ticks as "d hh:mm:ss.t".
void formatTickSpanWithDays(char* buffer, uint32_t ticks, size_t size);
// A duration in ticks and frames in the largest unit it exceeds 60 of (1 of
// for seconds): "%.1f us", "ms", "s", "m", "h" or "d" (days above 60 hours).
void formatFrameSpan(char* buffer, uint32_t ticks, uint32_t frames, size_t size);
