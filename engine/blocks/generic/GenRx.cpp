#include "engine/blocks/generic/GenRx.h"

void GenRxCtor(int count)
{
    GenRxParamsCtor(count);
    GenRxAutosCtor(count);
    GenRxRulesCtor(count);
}

void GenRxDtor()
{
    // Rules and autos unregister from the parameters they watch: they go first.
    GenRxRulesDtor();
    GenRxAutosDtor();
    GenRxParamsDtor();
}
