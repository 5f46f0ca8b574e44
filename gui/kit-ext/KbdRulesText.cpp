// The text modes: letters lowered unless exactly one of caps lock and shift
// is on (raw text keeps them as typed), and the length limits.
#include "gui/kit-ext/KbdRules.h"

#include <cctype>

namespace kbd {

void textFilter(CInputLine& line, const QOKEYBOARDDATA& state, DWORD, const std::string& key)
{
    std::string text = key;
    if (state.caps == state.shift)
        for (char& c : text)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    insertKey(line, text);
}

void rawTextFilter(CInputLine& line, const QOKEYBOARDDATA&, DWORD, const std::string& key)
{
    insertKey(line, key);
}

SVerdict lengthCheck(const CInputLine& line, const QOKEYBOARDDATA& state)
{
    if (state.minLength == 0 && state.maxLength == 0)
        return valid();
    const int length = line.length();
    if (length < state.minLength)
        return defectForGood();
    if (length > state.maxLength) {
        SVerdict v = defect(line.byteOf(state.maxLength), CInputLine::kEnd, "");
        v.settles = state.mode == KBD_MODE_PASSWORD;
        return v;
    }
    return valid();
}

}  // namespace kbd
