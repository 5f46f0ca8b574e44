// Which rules each mode follows, and the protocol of check and correction.
#include "gui/kit-ext/KbdRules.h"

namespace kbd {

namespace {

constexpr SModeRules kText{textFilter, lengthCheck};
constexpr SModeRules kRawText{rawTextFilter, nullptr};

// Indexed by mode; 0 and 12 (and modes outside 1..16) are raw text.
constexpr SModeRules kModes[] = {
    kRawText,                        // 0
    kText,                           // 1 single-line text
    kText,                           // 2 multi-line text
    {ipv4Filter, ipv4Check},         // 3
    {ipv6Filter, nullptr},           // 4
    {macFilter, macCheck},           // 5
    {binaryFilter, binaryCheck},     // 6
    {hexFilter, hexCheck},           // 7
    {decimalFilter, decimalCheck},   // 8
    {floatFilter, floatCheck},       // 9
    kText,                           // 10 user name
    kText,                           // 11 password
    kRawText,                        // 12
    kText,                           // 13 URL
    kText,                           // 14 compact text
    kText,                           // 15 small text
    {floatFilter, scientificCheck},  // 16
};

}  // namespace

const SModeRules& rulesOf(int mode)
{
    const bool known = mode >= 0 && mode < static_cast<int>(sizeof kModes / sizeof kModes[0]);
    return kModes[known ? mode : KBD_MODE_RAWTEXT];
}

bool checkText(CInputLine& line, const QOKEYBOARDDATA& state, DWORD style, bool fix)
{
    if (style & KBDS_NOAUTOCHECK)
        return true;
    if (fix && (style & KBDS_NOAUTOFIX))
        return true;
    const Check check = rulesOf(state.mode).check;
    if (!check)
        return true;
    if (!line.ok())
        return false;
    const SVerdict v = check(line, state);
    if (v.valid || fix)
        if (v.hasEdit)
            line.replace(v.edit.a, v.edit.b, v.edit.text);
    if (v.valid)
        return true;
    if (!fix || !v.hasEdit)
        return false;
    return v.settles || checkText(line, state, style, false);
}

}  // namespace kbd
