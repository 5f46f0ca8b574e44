#include "engine/blocks/otn/OtnTx.h"

void OtnTxCtor(int count)
{
    OtnTxDriversCtor(count);
    OtnTxParamsCtor(count);
    OtnTxAutosCtor(count);
    OtnTxRulesCtor(count);
    OtnTxExecutablesCtor(count);
    OtnTxRemoteCtor(count);
}

void OtnTxDtor()
{
    OtnTxRemoteDtor();
    OtnTxExecutablesDtor();
    OtnTxRulesDtor();
    OtnTxAutosDtor();
    OtnTxParamsDtor();
    OtnTxDriversDtor();
}
