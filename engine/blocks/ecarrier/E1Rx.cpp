#include "engine/blocks/ecarrier/E1Rx.h"

void E1RxCtor(int count)
{
    E1RxDriversCtor(count);
    E1RxParamsCtor(count);
    E1RxAutosCtor(count);
    E1RxRulesCtor(count);
    E1RxSamplesCtor(count);
    E1RxAlarmsCtor(count);
    E1RxResultsCtor(count);
    E1RxEvaluationsCtor(count);
    E1RxExecutablesCtor(count);
    E1RxRemoteCtor(count);
}

void E1RxDtor()
{
    E1RxRemoteDtor();
    E1RxExecutablesDtor();
    E1RxEvaluationsDtor();
    E1RxResultsDtor();
    E1RxAlarmsDtor();
    E1RxSamplesDtor();
    E1RxRulesDtor();
    E1RxAutosDtor();
    E1RxParamsDtor();
    E1RxDriversDtor();
}
