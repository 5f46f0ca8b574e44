// IPv4 addresses: a "." added where a group is complete, four groups of at
// most 255 joined by ".".
#include "gui/kit-ext/KbdRules.h"

namespace kbd {

namespace {

constexpr int kGroups = 4;
constexpr int64_t kGroupMax = 255;

}  // namespace

void ipv4Filter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    const std::string& s = line.text();
    std::string text = key;
    if (key.size() == 1 && isDigit(key[0]) && countOf(s, '.') < kGroups - 1 && line.caretOnly()) {
        const int c = line.selStart();
        const char before = at(s, c - 1);
        const bool third = c > 1 && at(s, c) != '.' && isDigit(at(s, c - 2)) && isDigit(before);
        // After 3..9, or after 2 with 6..9, no third digit could stay at or below 255.
        const bool noThird =
            c > 0 && at(s, c) != '.' && ((before >= '3' && before <= '9') || (before == '2' && key[0] >= '6'));
        if (third || noThird)
            text += '.';
    }
    insertKey(line, text);
}

SVerdict ipv4Check(const CInputLine& line, const QOKEYBOARDDATA&)
{
    const std::string& s = line.text();
    int pos = 0;
    for (int group = 0; group < kGroups; ++group) {
        int64_t value = 0;
        const int n = digitRun(s, pos, kGroupMax + 1, &value);
        if (n == 0)
            return defect(pos, pos, "0");
        if (value > kGroupMax)
            return defect(pos, pos + n, "255");
        pos += n;
        if (group == kGroups - 1)
            break;
        if (at(s, pos) != '.')
            return defect(pos, pos, ".");
        ++pos;
    }
    if (static_cast<size_t>(pos) < s.size())
        return defect(pos, CInputLine::kEnd, "");
    return valid();
}

}  // namespace kbd
