#include "apps/ostrum/tests/support/OstrumKeyboards.h"

#include <cstring>

namespace ostrumtest {

namespace {

// The keyboard control's place on the screen.
constexpr int kLeft = 140, kTop = 135;

struct SKey {
    const char* name;
    int x, y, w, h;  // in the keyboard control
};

// The decimal pad: three columns of digits, 0 under 8, the bottom row.
const SKey kPad[] = {
    {"1", 125, 20, 80, 50},  {"2", 215, 20, 80, 50},  {"3", 305, 20, 80, 50},        {"4", 125, 80, 80, 50},
    {"5", 215, 80, 80, 50},  {"6", 305, 80, 80, 50},  {"7", 125, 140, 80, 50},       {"8", 215, 140, 80, 50},
    {"9", 305, 140, 80, 50}, {"0", 215, 200, 80, 50}, {"Del All", 139, 260, 77, 40}, {"Apply", 274, 260, 90, 40},
};

// The letter page's keys a profile name of letters and digits needs.
const SKey kText[] = {
    {"1", 10, 20, 45, 45},   {"2", 59, 20, 45, 45},   {"3", 108, 20, 45, 45},        {"a", 28, 118, 45, 45},
    {"b", 283, 167, 45, 45}, {"l", 436, 118, 45, 45}, {"Del All", 300, 216, 75, 45}, {"Apply", 391, 265, 90, 45},
};

template <size_t N>
bool find(const SKey (&keys)[N], const std::string& key, SPoint* at)
{
    for (const SKey& k : keys)
        if (key == k.name) {
            *at = SPoint{kLeft + k.x + k.w / 2, kTop + k.y + k.h / 2};
            return true;
        }
    return false;
}

}  // namespace

bool PadKey(const std::string& key, SPoint* at)
{
    return find(kPad, key, at);
}

bool TextKey(const std::string& key, SPoint* at)
{
    return find(kText, key, at);
}

}  // namespace ostrumtest
