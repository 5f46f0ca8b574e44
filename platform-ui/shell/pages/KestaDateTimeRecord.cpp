#include "platform-ui/shell/pages/KestaDateTimeRecord.h"

#include "store/strtable/QuorStrTable.h"

#include <cstring>

namespace {

int32_t get32(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

void put32(uint8_t* p, int32_t v)
{
    const auto u = static_cast<uint32_t>(v);
    p[0] = static_cast<uint8_t>(u);
    p[1] = static_cast<uint8_t>(u >> 8);
    p[2] = static_cast<uint8_t>(u >> 16);
    p[3] = static_cast<uint8_t>(u >> 24);
}

constexpr int kZoneAt = 4, kTimeWordAt = 68, kTmAt = 72;

struct SZone {
    const char* name;
    const char* const* text;
};
const SZone kZones[] = {
#define KESTA_TIMEZONE(Name, Text) {Name, &Text},
#include "platform-ui/shell/pages/KestaTimeZones.def"
#undef KESTA_TIMEZONE
};
constexpr int kZoneCount = static_cast<int>(sizeof kZones / sizeof kZones[0]);

}  // namespace

bool SKestaDateTime::read(const void* data, int size)
{
    if (!data || size < SIZE)
        return false;
    const auto* p = static_cast<const uint8_t*>(data);
    setZone = get32(p);
    std::memcpy(zone, p + kZoneAt, ZONE_SIZE - 1);
    zone[ZONE_SIZE - 1] = 0;
    setTime = get32(p + kTimeWordAt);
    for (int i = 0; i < 11; ++i)
        tm[i] = get32(p + kTmAt + 4 * i);
    tm[10] = 0;  // a pointer of another process means nothing here
    return true;
}

void SKestaDateTime::write(uint8_t out[SIZE]) const
{
    std::memset(out, 0, SIZE);
    put32(out, setZone);
    std::memcpy(out + kZoneAt, zone, ZONE_SIZE);
    put32(out + kTimeWordAt, setTime);
    for (int i = 0; i < 10; ++i)
        put32(out + kTmAt + 4 * i, tm[i]);
}

void SKestaDateTime::toTm(struct tm* out) const
{
    std::memset(out, 0, sizeof *out);
    out->tm_sec = tm[0];
    out->tm_min = tm[1];
    out->tm_hour = tm[2];
    out->tm_mday = tm[3];
    out->tm_mon = tm[4];
    out->tm_year = tm[5];
    out->tm_wday = tm[6];
    out->tm_yday = tm[7];
    out->tm_isdst = tm[8];
    out->tm_gmtoff = tm[9];
}

void SKestaDateTime::fromTm(const struct tm& in)
{
    const int32_t v[11] = {in.tm_sec,  in.tm_min,  in.tm_hour, in.tm_mday,  in.tm_mon,
                           in.tm_year, in.tm_wday, in.tm_yday, in.tm_isdst, static_cast<int32_t>(in.tm_gmtoff),
                           0};
    std::memcpy(tm, v, sizeof tm);
}

int kestaTimeZoneCount()
{
    return kZoneCount;
}

const char* kestaTimeZoneName(int row)
{
    return row >= 0 && row < kZoneCount ? kZones[row].name : nullptr;
}

const char* kestaTimeZoneText(int row)
{
    return row >= 0 && row < kZoneCount ? *kZones[row].text : nullptr;
}

int kestaTimeZoneRow(const char* name)
{
    for (int i = 0; name && i < kZoneCount; ++i)
        if (std::strcmp(kZones[i].name, name) == 0)
            return i;
    return kZoneCount;
}
