#include "engine/blocks/rtd/RtdRx.h"

void RtdRxCtor(int count)
{
    RtdRxParamsCtor(count);
    RtdRxRulesCtor(count);
    RtdRxAutosCtor(count);
    RtdRxResultsCtor(count);
    RtdRxDriversCtor(count);
    RtdRxExecutablesCtor(count);
    RtdRxSamplesCtor(count);
    RtdRxEvaluationsCtor(count);
    RtdRxRemoteCtor(count);
}

void RtdRxDtor()
{
    RtdRxRemoteDtor();
    RtdRxEvaluationsDtor();
    RtdRxSamplesDtor();
    RtdRxExecutablesDtor();
    RtdRxDriversDtor();
    RtdRxResultsDtor();
    RtdRxAutosDtor();
    RtdRxRulesDtor();
    RtdRxParamsDtor();
}
