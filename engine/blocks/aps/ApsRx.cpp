#include "engine/blocks/aps/ApsRx.h"

void ApsRxCtor(int count)
{
    ApsRxParamsCtor(count);
    ApsRxRulesCtor(count);
    ApsRxAutosCtor(count);
    ApsRxResultsCtor(count);
    ApsRxDriversCtor(count);
    ApsRxExecutablesCtor(count);
    ApsRxSamplesCtor(count);
    ApsRxEvaluationsCtor(count);
    ApsRxRemoteCtor(count);
}

void ApsRxDtor()
{
    ApsRxRemoteDtor();
    ApsRxEvaluationsDtor();
    ApsRxSamplesDtor();
    ApsRxExecutablesDtor();
    ApsRxDriversDtor();
    ApsRxResultsDtor();
    ApsRxAutosDtor();
    ApsRxRulesDtor();
    ApsRxParamsDtor();
}
