// SequenceParamsCtor and SequenceParamsDtor: the masks once for the program
// (SequenceMasks.def), then per instance the parameters, sub-queues and
// status events (SequenceParams.def); the masks go last.
#include "engine/blocks/sequence/SequenceParams.h"

#include "engine/blocks/bert/BertPatterns.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/sequence/Sequence.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

// The per-instance tables; the block functions wrap them with the masks.
static void SequenceInstanceParamsCtor(int count);
static void SequenceInstanceParamsDtor();

#define LEVEL_KEY(Prefix, Suffix) (MULTI_BERT_KEYS(Prefix, Suffix)[k])

#define SLOT_TABLE "engine/blocks/sequence/SequenceParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD SequenceInstanceParamsCtor
#define SLOT_TEAR_DOWN SequenceInstanceParamsDtor
#include "engine/blocks/kit/SlotTable.inc"

void SequenceParamsCtor(int count)
{
    SequenceMasksCtor();
    SequenceInstanceParamsCtor(count);
}

void SequenceParamsDtor()
{
    SequenceInstanceParamsDtor();
    SequenceMasksDtor();
}
