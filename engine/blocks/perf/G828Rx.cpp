#include "engine/blocks/perf/G828Rx.h"

void G828RxCtor(int count)
{
    G828RxParamsCtor(count);
    G828RxRulesCtor(count);
    G828RxAutosCtor(count);
    G828RxResultsCtor(count);
    G828RxEvaluationsCtor(count);
    G828RxRemoteCtor(count);
    G828RxExecutablesCtor(count);
}

void G828RxDtor()
{
    G828RxExecutablesDtor();
    G828RxRemoteDtor();
    G828RxEvaluationsDtor();
    G828RxResultsDtor();
    G828RxAutosDtor();
    G828RxRulesDtor();
    G828RxParamsDtor();
}
