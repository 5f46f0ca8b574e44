// Keyboards for the GUI tests: made with an edit record, their keys found by
// id, pressed through the key's own click or tapped on the frame buffer.
#pragma once

#include "gui/kit-ext/KitExt.h"

#include <string>
#include <vector>

namespace guitest {

class CScreenSession;

// An edit record of the mode with every limit 0.
QUOREDIT_DWADDDATA editData(int mode);

// A keyboard at (x, y) of the dialog's size (520 x 400) in `parent`, id 77.
constexpr int kKeyboardId = 77;
HWND makeKeyboard(HWND parent, const QUOREDIT_DWADDDATA* data, DWORD style = 0, const char* text = "", int x = 0,
                  int y = 0);

const QOKEYBOARDDATA& keyboardState(HWND keyboard);
HWND keyArea(HWND keyboard);
// The key of the id in the key area, HWND_INVALID when the page has none.
HWND keyOf(HWND keyboard, int id);
std::string keyboardText(HWND keyboard);
void setKeyboardText(HWND keyboard, const std::string& text);

// The key ids of a typed string, one character a key: characters as their
// keys, and '!' Apply, '~' "+/-", '^' "E+/-", '<' "<-", '>' "Del",
// '*' "Del All", '[' Caps, ']' Shift, '$' Symbol.
std::vector<int> keysOf(const std::string& typed);

// Presses each key: a key on the page by its own click (the button's
// MSG_COMMAND through the key area), one off the page by the command sent
// to the keyboard; the queue is dispatched after each.
void press(HWND keyboard, const std::vector<int>& ids);
// Taps each key at its centre through the frame-buffer program; false when
// a key is not on the page or a tap did not arrive.
bool tap(CScreenSession& screen, HWND keyboard, const std::vector<int>& ids);

}  // namespace guitest
