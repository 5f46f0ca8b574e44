#include "engine/blocks/bert/BertRx.h"

void BertRxCtor(int count)
{
    BertRxDriversCtor(count);
    BertRxParamsCtor(count);
    BertRxAutosCtor(count);
    BertRxRulesCtor(count);
    BertRxSamplesCtor(count);
    BertRxAlarmsCtor(count);
    BertRxResultsCtor(count);
    BertRxEvaluationsCtor(count);
    BertRxExecutablesCtor(count);
    BertRxRemoteCtor(count);
}

void BertRxDtor()
{
    BertRxRemoteDtor();
    BertRxExecutablesDtor();
    BertRxEvaluationsDtor();
    BertRxResultsDtor();
    BertRxAlarmsDtor();
    BertRxSamplesDtor();
    BertRxRulesDtor();
    BertRxAutosDtor();
    BertRxParamsDtor();
    BertRxDriversDtor();
}
