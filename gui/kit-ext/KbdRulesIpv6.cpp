// IPv6 addresses: a ":" added behind a group of four; never checked.
#include "gui/kit-ext/KbdRules.h"

namespace kbd {

namespace {

constexpr int kColonsMax = 7;

}  // namespace

void ipv6Filter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    const std::string& s = line.text();
    std::string text = key;
    if (key.size() == 1 && isHexDigit(key[0]) && countOf(s, ':') < kColonsMax && line.caretOnly()) {
        const int c = line.selStart();
        // With a "::" the caret must stand before its end.
        const size_t gap = s.find("::");
        const bool beforeGap = gap == std::string::npos || static_cast<size_t>(c) < gap + 2;
        if (beforeGap && c > 2 && at(s, c) != ':' && isHexDigit(at(s, c - 1)) && isHexDigit(at(s, c - 2)) &&
            isHexDigit(at(s, c - 3)))
            text += ':';
    }
    insertKey(line, text);
}

}  // namespace kbd
