// The sequence block: the configuration and frame of every test sequence of
// an instance (masks, scan tables, run parameters with their status events
// and loop sub-queues, the multi-pattern settings with their rules and auto,
// results, sequence objects and remote objects), and the jitter tolerance
// and transfer scans on it. Built after every signal block, the pattern test
// and the performance blocks.
#pragma once

void SequenceCtor(int count);
void SequenceDtor();

#define BLOCK_ASPECTS "engine/blocks/sequence/SequenceAspects.def"
#include "engine/blocks/kit/AspectDeclarations.inc"
