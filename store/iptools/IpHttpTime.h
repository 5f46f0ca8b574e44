// The start time of an HTTP result as stored: local date and time without a
// zone, "YYYY-MM-DD hh:mm:ss". The C library's zone rules (TZ) decide the
// offset and summer time both ways, so a file read under another zone
// shifts by the zones' difference.
#pragma once

#include <cstddef>
#include <ctime>

// Room for any year the C library gives, not only four digits.
constexpr size_t KESTA_TIME_TEXT_SIZE = 80;

// The local form of time into text (KESTA_TIME_TEXT_SIZE bytes). 0, or -1
// for a null text or a time the C library cannot break down (text empty).
int timeToSting(time_t time, char* text);
// Seconds since 1970-01-01 UTC of a local "%4d-%2d-%2d %2d:%2d:%2d" text;
// the parts it does not give count as zero. 0 for null.
time_t stingToTime(const char* text);
