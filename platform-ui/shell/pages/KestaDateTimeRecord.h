// The date and time record of command 10005 and report 20005 (116 bytes),
// read and written field by field: the zone word and name, the time word and
// the broken-down local time in the 32-bit C library's layout (eleven words,
// the last the zone pointer, always 0 here).
#pragma once

#include <cstdint>
#include <ctime>

struct SKestaDateTime {
    static constexpr int SIZE = 116;
    static constexpr int ZONE_SIZE = 64;

    int32_t setZone = 0;
    char zone[ZONE_SIZE] = {};  // always terminated
    int32_t setTime = 0;
    int32_t tm[11] = {};  // sec, min, hour, mday, mon, year, wday, yday, isdst, gmtoff, zone pointer

    // False (nothing read) for fewer than SIZE bytes.
    bool read(const void* data, int size);
    void write(uint8_t out[SIZE]) const;
    void toTm(struct tm* out) const;
    void fromTm(const struct tm& in);
};

// The zone table's rows: the zone name and its display text (null past the end).
int kestaTimeZoneCount();
const char* kestaTimeZoneName(int row);
const char* kestaTimeZoneText(int row);
// The row of a zone name; kestaTimeZoneCount() (no item) for any other.
int kestaTimeZoneRow(const char* name);
