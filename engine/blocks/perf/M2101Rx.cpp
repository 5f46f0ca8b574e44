#include "engine/blocks/perf/M2101Rx.h"

void M2101RxCtor(int count)
{
    M2101RxParamsCtor(count);
    M2101RxRulesCtor(count);
    M2101RxAutosCtor(count);
    M2101RxResultsCtor(count);
    M2101RxEvaluationsCtor(count);
    M2101RxRemoteCtor(count);
    M2101RxExecutablesCtor(count);
}

void M2101RxDtor()
{
    M2101RxExecutablesDtor();
    M2101RxRemoteDtor();
    M2101RxEvaluationsDtor();
    M2101RxResultsDtor();
    M2101RxAutosDtor();
    M2101RxRulesDtor();
    M2101RxParamsDtor();
}
