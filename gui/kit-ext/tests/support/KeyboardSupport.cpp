/*
 * Drives the keyboard control for tests: creates it, reads its record and text, and turns a typed
 * string into key ids. A key is looked up through the key area, and both ways of pressing rest on
 * that lookup: one sends messages straight to the controls, the other goes through the
 * frame-buffer program. Both dispatch the queue after each key, so the next lookup meets the state
 * the last key left.
 */
#include "gui/kit-ext/tests/support/KeyboardSupport.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

#include <gtest/gtest.h>

#include <map>

namespace guitest {

QUOREDIT_DWADDDATA editData(int mode)
{
    QUOREDIT_DWADDDATA d{};
    d.mode = mode;
    return d;
}

HWND makeKeyboard(HWND parent, const QUOREDIT_DWADDDATA* data, DWORD style, const char* text, int x, int y)
{
    HWND h = CreateWindowEx("quorkeyboard1", text, WS_VISIBLE | WS_TABSTOP | style, 0, kKeyboardId, x, y, 520, 400,
                            parent, reinterpret_cast<DWORD_PTR>(data));
    EXPECT_NE(HWND_INVALID, h);
    return h;
}

const QOKEYBOARDDATA& keyboardState(HWND keyboard)
{
    return *reinterpret_cast<const QOKEYBOARDDATA*>(GetWindowAdditionalData2(keyboard));
}

HWND keyArea(HWND keyboard)
{
    HWND area = GetDlgItem(keyboard, KBD_ID_KEYAREA);
    // GetDlgItem gives 0 for a missing child; it becomes HWND_INVALID here so that callers have
    // one value to test.
    return area ? area : HWND_INVALID;
}

HWND keyOf(HWND keyboard, int id)
{
    HWND area = keyArea(keyboard);
    HWND key = area != HWND_INVALID ? GetDlgItem(area, id) : 0;
    return key ? key : HWND_INVALID;
}

std::string keyboardText(HWND keyboard)
{
    char buf[512] = {};
    const int n = SendMessage(keyboard, MSG_GETTEXT, sizeof buf, reinterpret_cast<LPARAM>(buf));
    // A count of 0 or below gives an empty string, as a negative one would turn into a huge
    // length.
    return std::string(buf, static_cast<size_t>(n > 0 ? n : 0));
}

void setKeyboardText(HWND keyboard, const std::string& text)
{
    SendMessage(keyboard, MSG_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<int> keysOf(const std::string& typed)
{
    static const std::map<char, int> keys = [] {
        std::map<char, int> m{{'!', KBD_KEY_APPLY},     {'~', KBD_KEY_SIGN},  {'^', KBD_KEY_EXPONENT},
                              {'<', KBD_KEY_BACKSPACE}, {'>', KBD_KEY_DEL},   {'*', KBD_KEY_DELALL},
                              {'[', KBD_KEY_CAPS},      {']', KBD_KEY_SHIFT}, {'$', KBD_KEY_SYMBOL}};
        const char* digits = "1234567890";
        // '1' to '9' get 2 to 10, and '0', last in the string, gets 11.
        for (int i = 0; i < 10; ++i)
            m[digits[i]] = 2 + i;
        const char* rows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
        // The id of each row's first letter; the rest count up from it, so 'E' is 16 + 2 = 18.
        const int first[] = {16, 30, 44};
        for (int r = 0; r < 3; ++r)
            for (int i = 0; rows[r][i]; ++i)
                m[rows[r][i]] = first[r] + i;
        m['.'] = 328;
        m['-'] = 319;
        m[':'] = 313;
        m[' '] = 57;
        return m;
    }();
    std::vector<int> ids;
    for (char c : typed) {
        auto it = keys.find(c);
        // An unknown character fails the test but is left out, so the other keys are still
        // returned.
        EXPECT_NE(keys.end(), it) << "no key for '" << c << "'";
        if (it != keys.end())
            ids.push_back(it->second);
    }
    return ids;
}

void press(HWND keyboard, const std::vector<int>& ids)
{
    for (int id : ids) {
        HWND key = keyOf(keyboard, id);
        if (key && key != HWND_INVALID)
            SendMessage(key, VBTNM_CLICK, 0, 0);
        else
            SendMessage(keyboard, MSG_COMMAND, MAKELONG(id, 0), 0);
        kit_test_pump();
    }
}

bool tap(CScreenSession& screen, HWND keyboard, const std::vector<int>& ids)
{
    for (int id : ids) {
        HWND key = keyOf(keyboard, id);
        if (!key || key == HWND_INVALID)
            return false;
        RECT rc{};
        GetClientRect(key, &rc);
        int x = (rc.left + rc.right) / 2, y = (rc.top + rc.bottom) / 2;
        // The tap line takes screen coordinates, while the centre was computed in the key's own.
        ClientToScreen(key, &x, &y);
        if (!screen.input("tap " + std::to_string(x) + " " + std::to_string(y), MSG_LBUTTONUP))
            return false;
        kit_test_pump();
    }
    return true;
}

}  // namespace guitest
