#include "engine/blocks/path/HPathRx.h"

void HPathRxCtor(int count)
{
    HPathRxDriversCtor(count);
    HPathRxParamsCtor(count);
    HPathRxAutosCtor(count);
    HPathRxRulesCtor(count);
    HPathRxSamplesCtor(count);
    HPathRxAlarmsCtor(count);
    HPathRxResultsCtor(count);
    HPathRxEvaluationsCtor(count);
    HPathRxExecutablesCtor(count);
    HPathRxRemoteCtor(count);
}

void HPathRxDtor()
{
    HPathRxRemoteDtor();
    HPathRxExecutablesDtor();
    HPathRxEvaluationsDtor();
    HPathRxResultsDtor();
    HPathRxAlarmsDtor();
    HPathRxSamplesDtor();
    HPathRxRulesDtor();
    HPathRxAutosDtor();
    HPathRxParamsDtor();
    HPathRxDriversDtor();
}
