// The sequence objects, one slot per instance (SequenceSequences.def).
#pragma once

#include "engine/blocks/sequence/Ds1HdslLongSequences.h"
#include "engine/blocks/sequence/Ds1LoopInbandSendSequence.h"
#include "engine/blocks/sequence/Ds1LoopInbandSequence.h"
#include "engine/blocks/sequence/Ds1MultiBertSequence.h"
#include "engine/blocks/sequence/Ds3E1LoopSequences.h"
#include "engine/blocks/sequence/JtfSequence.h"
#include "engine/blocks/sequence/MtjSequence.h"

// The table expanded here for the declarations is the one SequenceSequences.cpp expands to build
// and tear down, so a row added to it reaches both places.
#define SLOT_TABLE "engine/blocks/sequence/SequenceSequences.def"
#include "engine/blocks/kit/SlotDeclarations.inc"
