#include "engine/blocks/path/LPathRx.h"

void LPathRxCtor(int count)
{
    LPathRxDriversCtor(count);
    LPathRxParamsCtor(count);
    LPathRxAutosCtor(count);
    LPathRxRulesCtor(count);
    LPathRxSamplesCtor(count);
    LPathRxAlarmsCtor(count);
    LPathRxResultsCtor(count);
    LPathRxEvaluationsCtor(count);
    LPathRxExecutablesCtor(count);
    LPathRxRemoteCtor(count);
}

void LPathRxDtor()
{
    LPathRxRemoteDtor();
    LPathRxExecutablesDtor();
    LPathRxEvaluationsDtor();
    LPathRxResultsDtor();
    LPathRxAlarmsDtor();
    LPathRxSamplesDtor();
    LPathRxRulesDtor();
    LPathRxAutosDtor();
    LPathRxParamsDtor();
    LPathRxDriversDtor();
}
