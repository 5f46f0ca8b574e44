#include "engine/blocks/perf/M2100Rx.h"

void M2100RxCtor(int count)
{
    M2100RxParamsCtor(count);
    M2100RxRulesCtor(count);
    M2100RxAutosCtor(count);
    M2100RxResultsCtor(count);
    M2100RxEvaluationsCtor(count);
    M2100RxRemoteCtor(count);
    M2100RxExecutablesCtor(count);
}

void M2100RxDtor()
{
    M2100RxExecutablesDtor();
    M2100RxRemoteDtor();
    M2100RxEvaluationsDtor();
    M2100RxResultsDtor();
    M2100RxAutosDtor();
    M2100RxRulesDtor();
    M2100RxParamsDtor();
}
