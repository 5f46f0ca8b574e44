#include "engine/blocks/path/LPathTx.h"

void LPathTxCtor(int count)
{
    LPathTxDriversCtor(count);
    LPathTxParamsCtor(count);
    LPathTxAutosCtor(count);
    LPathTxRulesCtor(count);
    LPathTxExecutablesCtor(count);
    LPathTxRemoteCtor(count);
}

void LPathTxDtor()
{
    LPathTxRemoteDtor();
    LPathTxExecutablesDtor();
    LPathTxRulesDtor();
    LPathTxAutosDtor();
    LPathTxParamsDtor();
    LPathTxDriversDtor();
}
