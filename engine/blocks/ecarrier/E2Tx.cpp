#include "engine/blocks/ecarrier/E2Tx.h"

void E2TxCtor(int count)
{
    E2TxParamsCtor(count);
    E2TxDriversCtor(count);
    E2TxAutosCtor(count);
    E2TxRulesCtor(count);
    E2TxExecutablesCtor(count);
    E2TxRemoteCtor(count);
}

void E2TxDtor()
{
    E2TxRemoteDtor();
    E2TxExecutablesDtor();
    E2TxRulesDtor();
    E2TxAutosDtor();
    E2TxDriversDtor();
    E2TxParamsDtor();
}
