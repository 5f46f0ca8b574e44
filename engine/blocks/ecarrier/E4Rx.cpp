#include "engine/blocks/ecarrier/E4Rx.h"

void E4RxCtor(int count)
{
    E4RxDriversCtor(count);
    E4RxParamsCtor(count);
    E4RxAutosCtor(count);
    E4RxRulesCtor(count);
    E4RxSamplesCtor(count);
    E4RxAlarmsCtor(count);
    E4RxResultsCtor(count);
    E4RxEvaluationsCtor(count);
    E4RxExecutablesCtor(count);
    E4RxRemoteCtor(count);
}

void E4RxDtor()
{
    E4RxRemoteDtor();
    E4RxExecutablesDtor();
    E4RxEvaluationsDtor();
    E4RxResultsDtor();
    E4RxAlarmsDtor();
    E4RxSamplesDtor();
    E4RxRulesDtor();
    E4RxAutosDtor();
    E4RxParamsDtor();
    E4RxDriversDtor();
}
