// The keyboard's built-in layouts and key characters, answered when no
// bound object answers the keyboard's queries.
#pragma once

#include "gui/kit-ext/CtrlKeyboard.h"

namespace kbd {

// The layout of a mode; mode 12 and modes outside 1..16 get sk_tmpl_sltext.
const QOKEYBOARD_TEMPLATE* builtinTemplate(int mode);
// The text of a key id, null for an id without a character.
const char* builtinKeyChars(int id);

}  // namespace kbd
