#include "engine/blocks/tcarrier/Ds2Tx.h"

void Ds2TxCtor(int count)
{
    Ds2TxParamsCtor(count);
    Ds2TxDriversCtor(count);
    Ds2TxAutosCtor(count);
    Ds2TxRulesCtor(count);
    Ds2TxExecutablesCtor(count);
    Ds2TxRemoteCtor(count);
}

void Ds2TxDtor()
{
    Ds2TxRemoteDtor();
    Ds2TxExecutablesDtor();
    Ds2TxRulesDtor();
    Ds2TxAutosDtor();
    Ds2TxDriversDtor();
    Ds2TxParamsDtor();
}

// No remote object reaches the DS2 settings: they follow their autos and
// the stored configuration.
void Ds2TxRemoteCtor(int) {}

void Ds2TxRemoteDtor() {}
