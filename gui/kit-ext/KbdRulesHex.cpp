// Hexadecimal bytes: pairs of digits joined by "-" (a "-" added behind a
// pair), within the length limits and, when set, the value limits of the
// bytes read as one big-endian number.
#include "gui/kit-ext/KbdRules.h"

#include <cstdio>

namespace kbd {

namespace {

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    return (c >= 'a' ? c - 'a' : c - 'A') + 10;
}

// The value in upper-case pairs joined by "-", as few as it needs (0: none).
std::string pairsOf(uint32_t value)
{
    std::string text;
    for (; value; value >>= 8) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%.2X", static_cast<unsigned>(value & 0xFFu));
        text.insert(0, text.empty() ? std::string(pair) : std::string(pair) + "-");
    }
    return text;
}

}  // namespace

void hexFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, const std::string& key)
{
    const std::string& s = line.text();
    std::string text = key;
    const int c = line.selStart();
    const bool room = state.maxLength == 0 || countOf(s, '-') < state.maxLength / 3;
    if (key.size() == 1 && isHexDigit(key[0]) && room && line.caretOnly() && c > 0 && at(s, c) != '-' &&
        isHexDigit(at(s, c - 1)) && !(style & KBDS_NOAUTOFIX))
        text += '-';
    insertKey(line, text);
}

SVerdict hexCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    const std::string& s = line.text();
    const int size = static_cast<int>(s.size());
    uint32_t value = 0;
    for (int pos = 0; pos < size;) {
        int n = 0;
        while (n < 2 && isHexDigit(at(s, pos + n)))
            ++n;
        if (n < 2)
            return defect(pos, pos, std::string(static_cast<size_t>(2 - n), '0'));
        value = value * 256u + static_cast<uint32_t>(hexValue(s[pos]) * 16 + hexValue(s[pos + 1]));
        pos += n;
        if (pos == size)
            break;
        if (s[pos] != '-')
            return defect(pos, pos, "-");
        if (++pos == size)
            return defect(pos - 1, pos, "");
    }
    const SVerdict length = lengthCheck(line, state);
    if (!length.valid || (state.hexMin == 0 && state.hexMax == 0))
        return length;
    uint32_t limited = value < state.hexMin ? state.hexMin : value;
    if (limited > state.hexMax)
        limited = state.hexMax;
    if (limited != value)
        return defect(0, CInputLine::kEnd, pairsOf(limited));
    return valid();
}

}  // namespace kbd
