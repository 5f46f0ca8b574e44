// OtnRxRulesCtor and OtnRxRulesDtor (OtnRxRules.def).
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

#define OTNRX_RULE(Array, Guarded, Message) CChangedRule* Array[2] = {};
#include "engine/blocks/otn/OtnRxRules.def"
#undef OTNRX_RULE

}  // namespace

void OtnRxRulesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define OTNRX_RULE(Array, Guarded, Message) Array[i] = new CChangedRule(Message, ppParamMeasure[i], Guarded[i]);
#include "engine/blocks/otn/OtnRxRules.def"
#undef OTNRX_RULE
    }
}

void OtnRxRulesDtor()
{
#define OTNRX_RULE(Array, Guarded, Message) DeleteSlots(Array);
#include "engine/blocks/otn/OtnRxRules.def"
#undef OTNRX_RULE
}
