#include "engine/blocks/ecarrier/E1Tx.h"

void E1TxCtor(int count)
{
    E1TxParamsCtor(count);
    E1TxDriversCtor(count);
    E1TxAutosCtor(count);
    E1TxRulesCtor(count);
    E1TxExecutablesCtor(count);
    E1TxRemoteCtor(count);
}

void E1TxDtor()
{
    E1TxRemoteDtor();
    E1TxExecutablesDtor();
    E1TxRulesDtor();
    E1TxAutosDtor();
    E1TxDriversDtor();
    E1TxParamsDtor();
}
