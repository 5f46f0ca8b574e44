#include "engine/blocks/perf/G829Rx.h"

void G829RxCtor(int count)
{
    G829RxParamsCtor(count);
    G829RxRulesCtor(count);
    G829RxAutosCtor(count);
    G829RxResultsCtor(count);
    G829RxEvaluationsCtor(count);
    G829RxRemoteCtor(count);
    G829RxExecutablesCtor(count);
}

void G829RxDtor()
{
    G829RxExecutablesDtor();
    G829RxRemoteDtor();
    G829RxEvaluationsDtor();
    G829RxResultsDtor();
    G829RxAutosDtor();
    G829RxRulesDtor();
    G829RxParamsDtor();
}
