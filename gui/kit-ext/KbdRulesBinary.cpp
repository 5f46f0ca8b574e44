// Binary digits: only "0" and "1", within the length limits.
#include "gui/kit-ext/KbdRules.h"

namespace kbd {

namespace {

bool isBit(char c)
{
    return c == '0' || c == '1';
}

}  // namespace

void binaryFilter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    for (char c : key)
        if (!isBit(c))
            return;
    insertKey(line, key);
}

SVerdict binaryCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    const std::string& s = line.text();
    for (size_t i = 0; i < s.size(); ++i) {
        if (!isBit(s[i])) {
            // The whole character, however many bytes it has.
            const int n = KBDEditCharBytes(s.c_str() + i);
            return defect(static_cast<int>(i), static_cast<int>(i) + (n > 0 ? n : 1), "");
        }
    }
    return lengthCheck(line, state);
}

}  // namespace kbd
