// Decimal fractions: an optional "-", digits, optionally "." and more
// digits, within the float limits.
#include "gui/kit-ext/KbdRules.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kbd {

namespace {

// The limit cut to an integer; a limit that is no number, or none an int
// holds, never reaches the conversion.
int cutToInt(float f)
{
    if (std::isnan(f))
        return 0;
    if (f <= static_cast<float>(INT_MIN))
        return INT_MIN;
    if (f >= static_cast<float>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(f);
}

std::string fixedOf(float f)
{
    char text[64];
    std::snprintf(text, sizeof text, "%f", static_cast<double>(f));
    return text;
}

}  // namespace

void floatFilter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    if (key.find('.') != std::string::npos) {
        const std::string& s = line.text();
        const size_t dot = s.find('.');
        const bool covered = dot != std::string::npos && static_cast<int>(dot) >= line.selStart() &&
                             static_cast<int>(dot) < line.selEnd();
        if (dot != std::string::npos && !covered)
            return;
    }
    caretBehindSign(line);
    insertKey(line, key);
}

SVerdict floatCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    const std::string& s = line.text();
    const int sign = at(s, 0) == '-' ? 1 : 0;
    const int digits = digitRun(s, sign, 0, nullptr);
    if (digits == 0)
        return defect(0, sign, std::to_string(cutToInt(state.floatMin)));
    const int pos = sign + digits;
    if (static_cast<size_t>(pos) < s.size()) {
        if (s[static_cast<size_t>(pos)] != '.')
            return defect(pos, CInputLine::kEnd, "");
        if (digitRun(s, pos + 1, 0, nullptr) == 0)
            return defect(pos + 1, CInputLine::kEnd, "0");
    }
    if (state.floatMin == 0.0f && state.floatMax == 0.0f)
        return valid();
    const float value = static_cast<float>(std::strtod(s.c_str(), nullptr));
    const float limited = value < state.floatMin ? state.floatMin : value > state.floatMax ? state.floatMax : value;
    if (limited != value)
        return defect(0, CInputLine::kEnd, fixedOf(limited));
    return valid();
}

}  // namespace kbd
