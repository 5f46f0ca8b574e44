#include "engine/blocks/section/SohRx.h"

void SohRxCtor(int count)
{
    SohRxDriversCtor(count);
    SohRxParamsCtor(count);
    SohRxAutosCtor(count);
    SohRxRulesCtor(count);
    SohRxSamplesCtor(count);
    SohRxAlarmsCtor(count);
    SohRxResultsCtor(count);
    SohRxEvaluationsCtor(count);
    SohRxExecutablesCtor(count);
    SohRxRemoteCtor(count);
}

void SohRxDtor()
{
    SohRxRemoteDtor();
    SohRxExecutablesDtor();
    SohRxEvaluationsDtor();
    SohRxResultsDtor();
    SohRxAlarmsDtor();
    SohRxSamplesDtor();
    SohRxRulesDtor();
    SohRxAutosDtor();
    SohRxParamsDtor();
    SohRxDriversDtor();
}
