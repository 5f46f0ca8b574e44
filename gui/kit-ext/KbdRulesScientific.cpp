// Scientific numbers: a mantissa d.ddd, "E", a sign and exponent digits,
// kept in the normal form (1.5E+03), within the float limits; the exponent
// key.
#include "gui/kit-ext/KbdRules.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kbd {

namespace {

constexpr int kEnd = CInputLine::kEnd;

std::string exponential(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%E", v);
    return text;
}

// "%E" with the mantissa's zeros at the end removed, one digit after the
// "." kept. A value beyond every double (the text said 1E+999) is the
// largest one, so that the text stays a number.
std::string normalForm(double v)
{
    if (std::isinf(v))
        v = std::copysign(DBL_MAX, v);
    std::string text = exponential(v);
    const size_t e = text.find('E'), dot = text.find('.');
    if (e == std::string::npos || dot == std::string::npos || dot > e)
        return text;
    size_t cut = e;
    while (cut > dot + 2 && text[cut - 1] == '0')
        --cut;
    return text.erase(cut, e - cut);
}

// A limit rounded to seven significant digits, as "%E" writes it.
double rounded(float f)
{
    return std::strtod(exponential(static_cast<double>(f)).c_str(), nullptr);
}

double valueOf(const std::string& s)
{
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace

void exponentKey(CInputLine& line)
{
    const std::string& s = line.text();
    const size_t e = s.find('E');
    if (e == std::string::npos) {
        line.insert("E+");
        return;
    }
    const int signAt = static_cast<int>(e) + 1, a = line.selStart(), b = line.selEnd();
    const char c = at(s, signAt);
    if (c == '+' || c == '-') {
        line.replace(signAt, signAt + 1, c == '+' ? "-" : "+");
        line.select(a, b);
    } else {
        line.replace(signAt, signAt, "+");
        line.select(a > signAt ? a + 1 : a, b >= signAt ? b + 1 : b);
    }
}

SVerdict scientificCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    const std::string& s = line.text();
    const size_t ePos = s.find('E');
    const int sign = at(s, 0) == '-' ? 1 : 0;
    const int digits = digitRun(s, sign, 0, nullptr);
    if (digits == 0)
        return defect(sign, sign, "0");
    int pos = sign + digits;
    if (ePos == std::string::npos) {
        // A plain fraction first made whole, then always written anew.
        if (static_cast<size_t>(pos) < s.size()) {
            if (s[static_cast<size_t>(pos)] != '.')
                return defect(pos, kEnd, "");
            if (digitRun(s, pos + 1, 0, nullptr) == 0)
                return defect(pos + 1, kEnd, "0");
        }
        return defect(0, kEnd, normalForm(valueOf(s)));
    }
    const int e = static_cast<int>(ePos);
    if (at(s, pos) != '.' && at(s, pos) != 'E')
        return defect(pos, e, "");
    if (at(s, pos) == '.') {
        const int fraction = digitRun(s, pos + 1, 0, nullptr);
        if (fraction == 0)
            return e > pos + 1 ? defect(pos + 1, e, "") : defect(pos + 1, pos + 1, "0");
        pos += 1 + fraction;
    }
    if (at(s, pos) != 'E')
        return defect(pos, e, "");
    ++pos;
    if (at(s, pos) != '+' && at(s, pos) != '-')
        return defect(pos, pos, "+");
    ++pos;
    if (digitRun(s, pos, 0, nullptr) == 0)
        return defect(pos, kEnd, "0");
    const double value = valueOf(s);
    if (at(s, sign + 1) != '.')
        return defect(0, kEnd, normalForm(value));
    if (!(state.floatMin == 0.0f && state.floatMax == 0.0f)) {
        const double lo = rounded(state.floatMin), hi = rounded(state.floatMax);
        const double limited = value < lo ? lo : value > hi ? hi : value;
        if (limited != value)
            return defect(0, kEnd, normalForm(limited));
    }
    return validRewritten(0, kEnd, normalForm(value));
}

}  // namespace kbd
