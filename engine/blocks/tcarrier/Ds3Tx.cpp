#include "engine/blocks/tcarrier/Ds3Tx.h"

void Ds3TxCtor(int count)
{
    Ds3TxParamsCtor(count);
    Ds3TxDriversCtor(count);
    Ds3TxAutosCtor(count);
    Ds3TxRulesCtor(count);
    Ds3TxExecutablesCtor(count);
    Ds3TxRemoteCtor(count);
}

void Ds3TxDtor()
{
    Ds3TxRemoteDtor();
    Ds3TxExecutablesDtor();
    Ds3TxRulesDtor();
    Ds3TxAutosDtor();
    Ds3TxDriversDtor();
    Ds3TxParamsDtor();
}
