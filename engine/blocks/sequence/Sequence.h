// The sequence block: the configuration and frame of every test sequence of
// an instance (masks, scan tables, run parameters with their status events
// and loop sub-queues, the multi-pattern settings with their rules and auto,
// results, sequence objects and remote objects), and the jitter tolerance
// and transfer scans on it. Built after every signal block, the pattern test
// and the performance blocks.
#pragma once

void SequenceCtor(int count);
void SequenceDtor();

#define BLOCK_STEPS "engine/blocks/sequence/SequenceSteps.def"
#include "engine/blocks/kit/StepDeclarations.inc"
