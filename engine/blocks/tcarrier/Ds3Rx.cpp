#include "engine/blocks/tcarrier/Ds3Rx.h"

void Ds3RxCtor(int count)
{
    Ds3RxParamsCtor(count);
    Ds3RxDriversCtor(count);
    Ds3RxSamplesCtor(count);
    Ds3RxAlarmsCtor(count);
    Ds3RxAutosCtor(count);
    Ds3RxRulesCtor(count);
    Ds3RxResultsCtor(count);
    Ds3RxEvaluationsCtor(count);
    Ds3RxExecutablesCtor(count);
    Ds3RxRemoteCtor(count);
}

void Ds3RxDtor()
{
    Ds3RxRemoteDtor();
    Ds3RxExecutablesDtor();
    Ds3RxEvaluationsDtor();
    Ds3RxResultsDtor();
    Ds3RxRulesDtor();
    Ds3RxAutosDtor();
    Ds3RxAlarmsDtor();
    Ds3RxParamsDtor();
    Ds3RxSamplesDtor();
    Ds3RxDriversDtor();
}
