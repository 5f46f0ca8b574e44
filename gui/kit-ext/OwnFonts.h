// The program's own QPF font set and the font slots of the own controls; the
// platform frame loads the set and publishes its fonts in the slots.
#pragma once

#include "kit/types.h"

#define QUORSPEC_FONTS_MAX 8

KIT_BEGIN_DECLS

extern PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX];
extern int quorspec_fonts_number;

// Loads count fonts, font i named names[i] (a device-font name the kit reads
// height and width from) from the file files[i], and adds them to the kit as
// device fonts, after unloading the set loaded before. 1; 0 for a count below
// 1 or when one font fails, which leaves no font of the set loaded and writes
// "GDI: Error in loading QPF fonts!" on standard error.
BOOL LoadQuorQPFonts(int count, const char* const* names, const char* const* files);
// Removes the set's device fonts from the kit and unloads their files.
void UnloadQuorQPFonts(void);

KIT_END_DECLS
