// MAC addresses: a "-" added behind each pair of hexadecimal digits, six
// pairs joined by "-".
#include "gui/kit-ext/KbdRules.h"

namespace kbd {

namespace {

constexpr int kGroups = 6;

}  // namespace

void macFilter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    const std::string& s = line.text();
    std::string text = key;
    const int c = line.selStart();
    if (key.size() == 1 && isHexDigit(key[0]) && countOf(s, '-') <= kGroups - 2 && line.caretOnly() && c > 0 &&
        at(s, c) != '-' && isHexDigit(at(s, c - 1)))
        text += '-';
    insertKey(line, text);
}

SVerdict macCheck(const CInputLine& line, const QOKEYBOARDDATA&)
{
    const std::string& s = line.text();
    int pos = 0;
    for (int group = 0; group < kGroups; ++group) {
        int n = 0;
        while (n < 2 && isHexDigit(at(s, pos + n)))
            ++n;
        if (n < 2)
            return defect(pos, pos, std::string(static_cast<size_t>(2 - n), '0'));
        pos += n;
        if (group == kGroups - 1)
            break;
        if (at(s, pos) != '-')
            return defect(pos, pos, "-");
        ++pos;
    }
    if (static_cast<size_t>(pos) < s.size())
        return defect(pos, CInputLine::kEnd, "");
    return valid();
}

}  // namespace kbd
