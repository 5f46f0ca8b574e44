// The sequence block: the configuration and frame of every test sequence of
// an instance (masks, scan tables, run parameters with their status events
// and loop sub-queues, the multi-pattern settings with their rules and auto,
// results, sequence objects and remote objects), and the jitter tolerance
// and transfer scans on it. Built after every signal block, the pattern test
// and the performance blocks.
#pragma once

void SequenceCtor(int count);
void SequenceDtor();

void SequenceParamsCtor(int count);
void SequenceRulesCtor(int count);
void SequenceAutosCtor(int count);
void SequenceResultsCtor(int count);
void SequenceEvaluationsCtor(int count);
void SequenceSequencesCtor(int count);
void SequenceRemoteCtor(int count);

void SequenceRemoteDtor();
void SequenceSequencesDtor();
void SequenceEvaluationsDtor();
void SequenceResultsDtor();
void SequenceAutosDtor();
void SequenceRulesDtor();
void SequenceParamsDtor();
