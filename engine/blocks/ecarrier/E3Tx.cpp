#include "engine/blocks/ecarrier/E3Tx.h"

void E3TxCtor(int count)
{
    E3TxParamsCtor(count);
    E3TxDriversCtor(count);
    E3TxAutosCtor(count);
    E3TxRulesCtor(count);
    E3TxExecutablesCtor(count);
    E3TxRemoteCtor(count);
}

void E3TxDtor()
{
    E3TxRemoteDtor();
    E3TxExecutablesDtor();
    E3TxRulesDtor();
    E3TxAutosDtor();
    E3TxDriversDtor();
    E3TxParamsDtor();
}
