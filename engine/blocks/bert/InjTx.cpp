#include "engine/blocks/bert/InjTx.h"

void InjTxCtor(int count)
{
    InjTxParamsCtor(count);
    InjTxAutosCtor(count);
    InjTxRulesCtor(count);
    InjTxRemoteCtor(count);
}

void InjTxDtor()
{
    InjTxRemoteDtor();
    InjTxRulesDtor();
    InjTxAutosDtor();
    InjTxParamsDtor();
}
