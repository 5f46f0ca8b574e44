#include "engine/blocks/perf/G821Rx.h"

void G821RxCtor(int count)
{
    G821RxParamsCtor(count);
    G821RxRulesCtor(count);
    G821RxAutosCtor(count);
    G821RxResultsCtor(count);
    G821RxEvaluationsCtor(count);
    G821RxRemoteCtor(count);
    G821RxExecutablesCtor(count);
}

void G821RxDtor()
{
    G821RxExecutablesDtor();
    G821RxRemoteDtor();
    G821RxEvaluationsDtor();
    G821RxResultsDtor();
    G821RxAutosDtor();
    G821RxRulesDtor();
    G821RxParamsDtor();
}
