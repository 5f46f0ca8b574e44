#include "engine/blocks/tcarrier/Ds1Tx.h"

void Ds1TxCtor(int count)
{
    Ds1TxParamsCtor(count);
    Ds1TxDriversCtor(count);
    Ds1TxAutosCtor(count);
    Ds1TxRulesCtor(count);
    Ds1TxExecutablesCtor(count);
    Ds1TxRemoteCtor(count);
}

void Ds1TxDtor()
{
    Ds1TxRemoteDtor();
    Ds1TxExecutablesDtor();
    Ds1TxRulesDtor();
    Ds1TxAutosDtor();
    Ds1TxDriversDtor();
    Ds1TxParamsDtor();
}
