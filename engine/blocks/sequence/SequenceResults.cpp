// SequenceResultsCtor and SequenceResultsDtor (SequenceResults.def).
#include "engine/blocks/sequence/SequenceResults.h"

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/sequence/Sequence.h"
#include "engine/measure/AppResultManager.h"

// The k comes from the code that expands the macro and counts from 0, while the keys count from 1,
// so k = 2 picks the key with the digit 3.
#define LEVEL_KEY(Prefix, Suffix) (MULTI_BERT_KEYS(Prefix, Suffix)[k])

#define SLOT_TABLE "engine/blocks/sequence/SequenceResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD SequenceResultsCtor
#define SLOT_TEAR_DOWN SequenceResultsDtor
#include "engine/blocks/kit/SlotTable.inc"
