// SequenceSequencesCtor and SequenceSequencesDtor (SequenceSequences.def).
#include "engine/blocks/sequence/SequenceSequences.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/blocks/sequence/Sequence.h"
#include "engine/blocks/sequence/SequenceMasks.h"
#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/SequenceManager.h"

// The rows are compiled here, so whatever a new sequence is handed, be it a parameter, result,
// mask or scan table, needs its header above.
#define SLOT_TABLE "engine/blocks/sequence/SequenceSequences.def"
// The mask pointers are null until SequenceParamsCtor has run, so a row that passes one on by
// value needs that call to come first.
#define SLOT_BUILD SequenceSequencesCtor
// A worker may still be writing parameters until its sequence's destructor has joined it, so the
// parameters have to outlive the sequences.
#define SLOT_TEAR_DOWN SequenceSequencesDtor
#include "engine/blocks/kit/SlotTable.inc"
