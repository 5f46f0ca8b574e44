// Decimal integers: an optional "-" and digits, within the integer limits;
// the sign key of the number modes.
#include "gui/kit-ext/KbdRules.h"

#include <string>

namespace kbd {

namespace {

// Far beyond every 32-bit limit: a long digit run stops growing there.
constexpr int64_t kSaturation = int64_t{1} << 40;

}  // namespace

void decimalFilter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    if (key.find('.') != std::string::npos)
        return;
    caretBehindSign(line);
    insertKey(line, key);
}

void signKey(CInputLine& line)
{
    const int s = line.selStart(), e = line.selEnd();
    if (at(line.text(), 0) == '-') {
        line.replace(0, 1, "");
        // The caret keeps its place among the digits.
        line.select(s > 0 ? s - 1 : 0, e > 0 ? e - 1 : 0);
    } else {
        line.replace(0, 0, "-");
        line.select(s + 1, e + 1);
    }
}

SVerdict decimalCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    const std::string& s = line.text();
    const int sign = at(s, 0) == '-' ? 1 : 0;
    int64_t value = 0;
    if (digitRun(s, sign, kSaturation, &value) == 0)
        return defect(0, CInputLine::kEnd, std::to_string(state.intMin));
    if (state.intMin == 0 && state.intMax == 0)
        return valid();
    if (sign)
        value = -value;
    const int64_t limited = value < state.intMin ? state.intMin : value > state.intMax ? state.intMax : value;
    if (limited != value)
        return defect(0, CInputLine::kEnd, std::to_string(limited));
    return valid();
}

}  // namespace kbd
