#include "engine/blocks/perf/PerfRx.h"

void PerfRxCtor(int count)
{
    PerfRxParamsCtor(count);
    PerfRxAutosCtor(count);
    PerfRxRulesCtor(count);
    PerfRxRemoteCtor(count);
    PerfRxExecutablesCtor(count);
}

void PerfRxDtor()
{
    PerfRxExecutablesDtor();
    PerfRxRemoteDtor();
    PerfRxRulesDtor();
    PerfRxAutosDtor();
    PerfRxParamsDtor();
}
