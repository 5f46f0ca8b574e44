#include "engine/blocks/perf/G826Rx.h"

void G826RxCtor(int count)
{
    G826RxParamsCtor(count);
    G826RxRulesCtor(count);
    G826RxAutosCtor(count);
    G826RxResultsCtor(count);
    G826RxEvaluationsCtor(count);
    G826RxRemoteCtor(count);
    G826RxExecutablesCtor(count);
}

void G826RxDtor()
{
    G826RxExecutablesDtor();
    G826RxRemoteDtor();
    G826RxEvaluationsDtor();
    G826RxResultsDtor();
    G826RxAutosDtor();
    G826RxRulesDtor();
    G826RxParamsDtor();
}
