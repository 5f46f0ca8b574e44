#include "engine/blocks/path/HPathTx.h"

void HPathTxCtor(int count)
{
    HPathTxDriversCtor(count);
    HPathTxParamsCtor(count);
    HPathTxAutosCtor(count);
    HPathTxRulesCtor(count);
    HPathTxExecutablesCtor(count);
    HPathTxRemoteCtor(count);
}

void HPathTxDtor()
{
    HPathTxRemoteDtor();
    HPathTxExecutablesDtor();
    HPathTxRulesDtor();
    HPathTxAutosDtor();
    HPathTxParamsDtor();
    HPathTxDriversDtor();
}
