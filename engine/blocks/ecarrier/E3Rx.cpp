#include "engine/blocks/ecarrier/E3Rx.h"

void E3RxCtor(int count)
{
    E3RxDriversCtor(count);
    E3RxParamsCtor(count);
    E3RxAutosCtor(count);
    E3RxRulesCtor(count);
    E3RxSamplesCtor(count);
    E3RxAlarmsCtor(count);
    E3RxResultsCtor(count);
    E3RxEvaluationsCtor(count);
    E3RxExecutablesCtor(count);
    E3RxRemoteCtor(count);
}

void E3RxDtor()
{
    E3RxRemoteDtor();
    E3RxExecutablesDtor();
    E3RxEvaluationsDtor();
    E3RxResultsDtor();
    E3RxAlarmsDtor();
    E3RxSamplesDtor();
    E3RxRulesDtor();
    E3RxAutosDtor();
    E3RxParamsDtor();
    E3RxDriversDtor();
}
