// The engine daemon's clock for the date page: 10005 asks for it (no
// payload) or sets the zone or the date and time (the 116-byte record);
// 20005 answers with the zone, the local time and the set word of what was
// applied. The machine's own clock is never touched: the daemon keeps an
// offset and a zone of its own.
#include "platform/daemons/KestaDaemons.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace daemonsim {

namespace {

constexpr size_t kRecord = 116;
constexpr size_t kZoneAt = 4, kZoneRoom = 64, kTimeWordAt = 68, kTmAt = 72;

// A zone-information name: letters, digits and _ + - in parts separated by
// '/', no part "." or "..", and a file of that name under the zone folder.
bool zoneKnown(const std::string& name)
{
    if (name.empty() || name.size() >= kZoneRoom || name.front() == '/' || name.back() == '/')
        return false;
    size_t partStart = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i == name.size() || name[i] == '/') {
            const std::string part = name.substr(partStart, i - partStart);
            if (part.empty() || part == "." || part == "..")
                return false;
            partStart = i + 1;
            continue;
        }
        const char c = name[i];
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '+' ||
              c == '-'))
            return false;
    }
    struct stat st {};
    return stat(("/usr/share/zoneinfo/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

int32_t word(const std::vector<uint8_t>& b, size_t at)
{
    return static_cast<int32_t>(getLe32(&b[at]));
}

}  // namespace

void CKestaDaemons::UseClockZone()
{
    if (clockZoneSet_)
        return;
    setenv("TZ", clockZone_.c_str(), 1);
    tzset();
    clockZoneSet_ = true;
}

std::vector<uint8_t> CKestaDaemons::ClockReport(const SReceived& unit)
{
    UseClockZone();
    uint32_t zoneSet = 0, timeSet = 0;
    const size_t at = kUnitHeader;
    if (unit.bytes.size() >= at + kRecord) {
        const std::vector<uint8_t> r(unit.bytes.begin() + static_cast<long>(at),
                                     unit.bytes.begin() + static_cast<long>(at + kRecord));
        if (word(r, 0) != 0) {
            const std::string zone(reinterpret_cast<const char*>(&r[kZoneAt]),
                                   strnlen(reinterpret_cast<const char*>(&r[kZoneAt]), kZoneRoom));
            if (zoneKnown(zone)) {
                clockZone_ = zone;
                clockZoneSet_ = false;
                UseClockZone();
                zoneSet = 1;
            }
        }
        if (word(r, kTimeWordAt) != 0) {
            tm set{};
            set.tm_sec = word(r, kTmAt);
            set.tm_min = word(r, kTmAt + 4);
            set.tm_hour = word(r, kTmAt + 8);
            set.tm_mday = word(r, kTmAt + 12);
            set.tm_mon = word(r, kTmAt + 16);
            set.tm_year = word(r, kTmAt + 20);
            set.tm_isdst = -1;
            const time_t wanted = mktime(&set);
            if (wanted != static_cast<time_t>(-1)) {
                clockOffset_ = static_cast<int64_t>(wanted) - static_cast<int64_t>(std::time(nullptr));
                timeSet = 1;
            }
        }
    }
    std::vector<uint8_t> out(kRecord, 0);
    putLe32(&out[0], zoneSet);
    std::memcpy(&out[kZoneAt], clockZone_.data(), std::min(clockZone_.size(), kZoneRoom - 1));
    putLe32(&out[kTimeWordAt], timeSet);
    const time_t now = static_cast<time_t>(std::time(nullptr) + clockOffset_);
    tm local{};
    localtime_r(&now, &local);
    const int32_t words[11] = {local.tm_sec,
                               local.tm_min,
                               local.tm_hour,
                               local.tm_mday,
                               local.tm_mon,
                               local.tm_year,
                               local.tm_wday,
                               local.tm_yday,
                               local.tm_isdst,
                               static_cast<int32_t>(local.tm_gmtoff),
                               0};
    for (size_t i = 0; i < 11; ++i)
        putLe32(&out[kTmAt + 4 * i], static_cast<uint32_t>(words[i]));
    return out;
}

}  // namespace daemonsim
