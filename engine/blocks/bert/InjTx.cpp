#include "engine/blocks/bert/InjTx.h"

void InjTxCtor(int count)
{
    InjTxParamsCtor(count);
    InjTxAutosCtor(count);
    InjTxRulesCtor(count);
    InjTxRemoteCtor(count);
    InjTxDriversCtor(count);
    InjTxExecutablesCtor(count);
}

void InjTxDtor()
{
    InjTxExecutablesDtor();
    InjTxDriversDtor();
    InjTxRemoteDtor();
    InjTxRulesDtor();
    InjTxAutosDtor();
    InjTxParamsDtor();
}
