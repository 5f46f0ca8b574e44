#include "engine/blocks/generic/GenTx.h"

void GenTxCtor(int count)
{
    GenTxDriversCtor(count);
    GenTxParamsCtor(count);
    GenTxAutosCtor(count);
    GenTxRulesCtor(count);
    GenTxExecutablesCtor(count);
    GenTxRemoteCtor(count);
}

void GenTxDtor()
{
    GenTxRemoteDtor();
    GenTxExecutablesDtor();
    GenTxRulesDtor();
    GenTxAutosDtor();
    GenTxParamsDtor();
    GenTxDriversDtor();
}
