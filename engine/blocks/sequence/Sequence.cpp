/*
 * Generates SequenceCtor and SequenceDtor from the steps in SequenceSteps.def.
 */
#include "engine/blocks/sequence/Sequence.h"

#define BLOCK_STEPS "engine/blocks/sequence/SequenceSteps.def"
#define BLOCK_BUILD SequenceCtor
#define BLOCK_TEAR_DOWN SequenceDtor
#include "engine/blocks/kit/BlockSteps.inc"
