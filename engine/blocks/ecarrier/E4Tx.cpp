#include "engine/blocks/ecarrier/E4Tx.h"

void E4TxCtor(int count)
{
    E4TxParamsCtor(count);
    E4TxDriversCtor(count);
    E4TxAutosCtor(count);
    E4TxRulesCtor(count);
    E4TxExecutablesCtor(count);
    E4TxRemoteCtor(count);
}

void E4TxDtor()
{
    E4TxRemoteDtor();
    E4TxExecutablesDtor();
    E4TxRulesDtor();
    E4TxAutosDtor();
    E4TxDriversDtor();
    E4TxParamsDtor();
}
