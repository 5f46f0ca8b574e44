// The framework's soft keyboards as ostrum shows them: the keyboard control
// at (140, 135) of the screen, its keys at their layout places (the number
// pad of decimal entries, the letter page of the text keyboard), so that a
// test types by tapping what a user would tap.
#pragma once

#include <string>

namespace ostrumtest {

struct SPoint {
    int x, y;
};

// Key names: a digit or letter as shown, "Apply" and "Del All".
// The screen centre of a key of the number pad; false for a key it lacks.
bool PadKey(const std::string& key, SPoint* at);
// The same on the text keyboard's letter page (lower case).
bool TextKey(const std::string& key, SPoint* at);

// A point of the dialog's near-black ground that no key covers on either
// keyboard and that every page shows in another colour.
constexpr SPoint kKeyboardGround{145, 445};

}  // namespace ostrumtest
