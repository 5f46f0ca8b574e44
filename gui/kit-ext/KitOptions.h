// The kit options block and the PNG writer of the image-type table.
#pragma once

#include "kit/bitmap.h"
#include "kit/types.h"

#define QUORSPEC_MG_OPTS_WORDS 256
// Words of the options block.
#define QUORSPEC_OPT_FSYNC 5       // files written by the kit are synced on close
#define QUORSPEC_OPT_PRESSROUTE 6  // every press goes to the main window under the pointer
#define QUORSPEC_OPT_ACTONPRESS 7  // own controls act on the press
#define QUORSPEC_OPT_PNGLEVEL 9    // zlib level of the PNG writer (3 at start)

KIT_BEGIN_DECLS

// 256 words from InitGUI to TerminateGUI, null otherwise.
extern int32_t* quorspec_mg_opts;

// The word, or 0 while there is no block.
int32_t quorspec_mg_opt(int word);

// Writes the bitmap as an 8-bit RGB PNG to the data source at the level of
// word 9 (the library's default without a block); 0, or non-zero when the
// encoder cannot be made or a write fails.
int __mg_save_png(MG_RWops* area, const MYBITMAP* bmp);

KIT_END_DECLS
