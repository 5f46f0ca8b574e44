#include "engine/blocks/ecarrier/E2Rx.h"

void E2RxCtor(int count)
{
    E2RxDriversCtor(count);
    E2RxParamsCtor(count);
    E2RxAutosCtor(count);
    E2RxRulesCtor(count);
    E2RxSamplesCtor(count);
    E2RxAlarmsCtor(count);
    E2RxResultsCtor(count);
    E2RxEvaluationsCtor(count);
    E2RxExecutablesCtor(count);
    E2RxRemoteCtor(count);
}

void E2RxDtor()
{
    E2RxRemoteDtor();
    E2RxExecutablesDtor();
    E2RxEvaluationsDtor();
    E2RxResultsDtor();
    E2RxAlarmsDtor();
    E2RxSamplesDtor();
    E2RxRulesDtor();
    E2RxAutosDtor();
    E2RxParamsDtor();
    E2RxDriversDtor();
}
