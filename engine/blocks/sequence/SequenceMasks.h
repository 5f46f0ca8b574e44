// The jitter masks (SequenceMasks.def): one tolerance and one transfer mask
// per rate, built once for the program by the sequence block's parameters
// and shared by both instances; null while the block is not built. Read
// without a lock once built.
#pragma once

#include "engine/measure/LineList.h"

#define MASK(Global, Kind, Name, Points) extern CLineList* Global;
#include "engine/blocks/sequence/SequenceMasks.def"

// Builds the ten masks in table order; the teardown deletes them in the reverse one.
void SequenceMasksCtor();
void SequenceMasksDtor();
