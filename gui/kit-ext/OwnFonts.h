// Font slots of the own controls; the platform frame publishes its fonts here.
#pragma once

#include "kit/types.h"

#define QUORSPEC_FONTS_MAX 8

KIT_BEGIN_DECLS

extern PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX];
extern int quorspec_fonts_number;

KIT_END_DECLS
