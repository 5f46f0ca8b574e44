#include "engine/blocks/generic/GenRx.h"

void GenRxCtor(int count)
{
    GenRxParamsCtor(count);
    GenRxAutosCtor(count);
    GenRxRulesCtor(count);
    GenRxDriversCtor(count);
    GenRxSamplesCtor(count);
    GenRxAlarmsCtor(count);
    GenRxResultsCtor(count);
    GenRxEvaluationsCtor(count);
    GenRxRemoteCtor(count);
    GenRxExecutablesCtor(count);
}

void GenRxDtor()
{
    // Whatever registers on something else goes before it: executables and
    // remote objects on parameters, evaluations on alarms, samples and
    // results, range evaluations on samples, rules and autos on parameters.
    GenRxExecutablesDtor();
    GenRxRemoteDtor();
    GenRxEvaluationsDtor();
    GenRxAlarmsDtor();
    GenRxSamplesDtor();
    GenRxDriversDtor();
    GenRxRulesDtor();
    GenRxAutosDtor();
    GenRxParamsDtor();
    GenRxResultsDtor();
}
