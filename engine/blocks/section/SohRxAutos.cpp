// SohRxAutosCtor, SohRxAutosDtor (SohRxAutos.def) and SohRxRulesCtor,
// SohRxRulesDtor (SohRxRules.def): the section receiver's flags and the
// settings it refuses while a test runs.
#include "engine/blocks/generic/GenRxHelpers.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/section/SohRx.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SonetJitter.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

const int32_t paramLen16[] = {RS_LEN_16BYTES, -1};
const int32_t paramLen1[] = {RS_LEN_1BYTE, -1};
const int32_t paramOptical[] = {PORT_OPT, -1};
const int32_t paramAnySdhRate[] = {SDH_STM0, SDH_STM1, SDH_STM4, SDH_STM16, -1};
const int32_t paramVc4c[] = {VC_VC4_4C, -1};
const int32_t paramVc16c[] = {VC_VC4_16C, -1};
const int32_t paramConc[] = {VC_VC4_4C, VC_VC4_16C, -1};
const int32_t paramNonConc[] = {VC_TU11_VC11, VC_TU12_VC11, VC_VC12, VC_VC3, VC_VC4, -1};
const int32_t paramVt15[] = {1, -1};  // "VT1.5"
const int32_t paramDs1[] = {0, -1};   // "DS1"

#define SOHRX_AUTO(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/section/SohRxAutos.def"
#undef SOHRX_AUTO
#define SOHRX_RULE(Array, Class, Arguments) Class* Array[2] = {};
#include "engine/blocks/section/SohRxRules.def"
#undef SOHRX_RULE

}  // namespace

void SohRxAutosCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_AUTO(Array, Class, Arguments) Array[i] = new Class Arguments;
#include "engine/blocks/section/SohRxAutos.def"
#undef SOHRX_AUTO
    }
}

void SohRxAutosDtor()
{
#define SOHRX_AUTO(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/section/SohRxAutos.def"
#undef SOHRX_AUTO
}

void SohRxRulesCtor(int count)
{
    for (int i = 0; i < count && i < 2; ++i) {
#define SOHRX_RULE(Array, Class, Arguments) Array[i] = new Class Arguments;
#include "engine/blocks/section/SohRxRules.def"
#undef SOHRX_RULE
    }
}

void SohRxRulesDtor()
{
#define SOHRX_RULE(Array, Class, Arguments) DeleteSlots(Array);
#include "engine/blocks/section/SohRxRules.def"
#undef SOHRX_RULE
}
