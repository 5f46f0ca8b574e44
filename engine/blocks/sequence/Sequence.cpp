#include "engine/blocks/sequence/Sequence.h"

void SequenceCtor(int count)
{
    SequenceParamsCtor(count);
    SequenceRulesCtor(count);
    SequenceAutosCtor(count);
    SequenceResultsCtor(count);
    SequenceEvaluationsCtor(count);
    SequenceSequencesCtor(count);
    SequenceRemoteCtor(count);
}

void SequenceDtor()
{
    SequenceRemoteDtor();
    SequenceSequencesDtor();
    SequenceEvaluationsDtor();
    SequenceResultsDtor();
    SequenceAutosDtor();
    SequenceRulesDtor();
    SequenceParamsDtor();
}
