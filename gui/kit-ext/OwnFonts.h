// The program's own font set, and the font slots of the own controls that the
// platform frame publishes its fonts in.
#pragma once

#include "kit/types.h"

#define QUORSPEC_FONTS_MAX 8

KIT_BEGIN_DECLS

extern PLOGFONT quorspec_fonts[QUORSPEC_FONTS_MAX];
extern int quorspec_fonts_number;

// Loads `count` font files (font i named by names[i], read from files[i]) and
// adds them to the kit as device fonts; 1, or 0 with no font of the set left
// in the kit. The set loaded before leaves the kit first but stays in memory
// until UnloadQuorQPFonts or TerminateGUI, so fonts made from it keep drawing.
int LoadQuorQPFonts(int count, const char* const* names, const char* const* files);
// Removes every loaded set from the kit and frees it.
void UnloadQuorQPFonts(void);

KIT_END_DECLS
