#include "engine/blocks/tcarrier/Ds1Rx.h"

void Ds1RxCtor(int count)
{
    Ds1RxDriversCtor(count);
    Ds1RxParamsCtor(count);
    Ds1RxAutosCtor(count);
    Ds1RxRulesCtor(count);
    Ds1RxSamplesCtor(count);
    Ds1RxAlarmsCtor(count);
    Ds1RxResultsCtor(count);
    Ds1RxEvaluationsCtor(count);
    Ds1RxExecutablesCtor(count);
    Ds1RxRemoteCtor(count);
}

void Ds1RxDtor()
{
    Ds1RxRemoteDtor();
    Ds1RxExecutablesDtor();
    Ds1RxEvaluationsDtor();
    Ds1RxResultsDtor();
    Ds1RxAlarmsDtor();
    Ds1RxSamplesDtor();
    Ds1RxRulesDtor();
    Ds1RxAutosDtor();
    Ds1RxParamsDtor();
    Ds1RxDriversDtor();
}
