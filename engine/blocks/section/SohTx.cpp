#include "engine/blocks/section/SohTx.h"

void SohTxCtor(int count)
{
    SohTxDriversCtor(count);
    SohTxParamsCtor(count);
    SohTxAutosCtor(count);
    SohTxRulesCtor(count);
    SohTxExecutablesCtor(count);
    SohTxRemoteCtor(count);
}

void SohTxDtor()
{
    SohTxRemoteDtor();
    SohTxExecutablesDtor();
    SohTxRulesDtor();
    SohTxAutosDtor();
    SohTxParamsDtor();
    SohTxDriversDtor();
}
