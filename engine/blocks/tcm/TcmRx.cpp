#include "engine/blocks/tcm/TcmRx.h"

void TcmRxCtor(int count)
{
    TcmRxParamsCtor(count);
    TcmRxSamplesCtor(count);
    TcmRxAlarmsCtor(count);
    TcmRxRulesCtor(count);
    TcmRxAutosCtor(count);
    TcmRxResultsCtor(count);
    TcmRxEvaluationsCtor(count);
    TcmRxRemoteCtor(count);
    TcmRxExecutablesCtor(count);
}

void TcmRxDtor()
{
    TcmRxExecutablesDtor();
    TcmRxRemoteDtor();
    TcmRxEvaluationsDtor();
    TcmRxResultsDtor();
    TcmRxAutosDtor();
    TcmRxRulesDtor();
    TcmRxAlarmsDtor();
    TcmRxSamplesDtor();
    TcmRxParamsDtor();
}
