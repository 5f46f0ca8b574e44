#include "engine/blocks/bert/BertTx.h"

void BertTxCtor(int count)
{
    BertTxDriversCtor(count);
    BertTxParamsCtor(count);
    BertTxAutosCtor(count);
    BertTxRulesCtor(count);
    BertTxExecutablesCtor(count);
    BertTxRemoteCtor(count);
}

void BertTxDtor()
{
    BertTxRemoteDtor();
    BertTxExecutablesDtor();
    BertTxRulesDtor();
    BertTxAutosDtor();
    BertTxParamsDtor();
    BertTxDriversDtor();
}
