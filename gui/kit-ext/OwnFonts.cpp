// The own controls' font slots; cleared at every start of the kit.
#include "gui/kit-ext/OwnFonts.h"

extern "C" {

PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX] = {};
int quorspec_fonts_number = 0;

}  // extern "C"
