#include "engine/blocks/sequence/Sequence.h"

#define BLOCK_ASPECTS "engine/blocks/sequence/SequenceAspects.def"
#define BLOCK_BUILD SequenceCtor
#define BLOCK_TEAR_DOWN SequenceDtor
#include "engine/blocks/kit/BlockAspects.inc"
