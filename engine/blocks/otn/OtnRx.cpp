#include "engine/blocks/otn/OtnRx.h"

void OtnRxCtor(int count)
{
    OtnRxDriversCtor(count);
    OtnRxParamsCtor(count);
    OtnRxAutosCtor(count);
    OtnRxRulesCtor(count);
    OtnRxSamplesCtor(count);
    OtnRxAlarmsCtor(count);
    OtnRxResultsCtor(count);
    OtnRxEvaluationsCtor(count);
    OtnRxExecutablesCtor(count);
    OtnRxRemoteCtor(count);
}

void OtnRxDtor()
{
    OtnRxRemoteDtor();
    OtnRxExecutablesDtor();
    OtnRxEvaluationsDtor();
    OtnRxResultsDtor();
    OtnRxAlarmsDtor();
    OtnRxSamplesDtor();
    OtnRxRulesDtor();
    OtnRxAutosDtor();
    OtnRxParamsDtor();
    OtnRxDriversDtor();
}
