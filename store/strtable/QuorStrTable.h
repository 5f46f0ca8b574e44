// The program's string table: one block of fixed-size text slots in slot
// order, each a zero-terminated text of the current language, and the heights
// of the five user-interface fonts. A language switch copies a language
// module's block and heights over these (CKestaStoreManager::switchStrTable);
// pages read the texts through the slot names and the pointer globals, which
// always point into the block, so they follow the switch.
//
// The slots, their sizes and English texts are the rows of StrTable.txt; the
// build generates the block from them and fails when they break the format.
#pragma once

#include "store/strtable/QuorStrTableLayout.h"

#include <cstdint>

extern SQuorStrTable g_QuorStrTable;

extern "C" {
extern int32_t __quor_strtable__size;  // QUOR_STRTABLE_SIZE
extern int32_t g_iQuorFontNumber;      // QUOR_FONT_NUMBER
extern int32_t g_iQuorFontHeights[QUOR_FONT_NUMBER];
}

// __quor_strtable__N: the text of slot N.
#include "store/strtable/QuorStrTableSlots.h"

#define QUOR_STRTABLE_NAME(Name, Slot) extern const char* const Name;
#include "store/strtable/QuorStrTableNames.def"
#undef QUOR_STRTABLE_NAME
