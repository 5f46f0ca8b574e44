// BertRxAutosCtor, BertRxRulesCtor and their teardowns (BertRxAutos.def,
// BertRxRules.def): the payload bit rate, the validity of the user words,
// the in-service channel, the test enable and the four analyser paths, the
// pattern and channel the structure allows, inversion and detection; and
// the refusals that go with them.
#include "engine/blocks/bert/BertLists.h"
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/BitRateAuto.h"
#include "engine/blocks/bert/OverType.h"
#include "engine/blocks/bert/PattInvAuto.h"
#include "engine/blocks/bert/PattType.h"
#include "engine/blocks/bert/PrbsAutoAuto.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"
#include "engine/measure/AppTriggerManager.h"

namespace {

SBitRateInputs RxBitRateInputs(int i)
{
    return {ppParamRxOtnRate[i],         ppParamRxOtnBulk[i],        ppParamRxSdhContains[i],
            ppParamRxSdhBulk[i],         ppParamRxSdhVcType[i],      ppParamRxPdhHiRate[i],
            ppParamRxPdhLoRate[i],       ppParamRx1M5Framing[i],     ppParamRx2MFraming[i],
            ppParamRx8MFraming[i],       ppParamRx34MFraming[i],     ppParamRx140MFraming[i],
            ppParamRx45MFraming[i],      ppParamRx64kTimeslots2m[i], ppParamRx64kTimeslots1m5[i],
            ppParamRx56kTimeslots1m5[i], ppParamRxPrbsOos[i],        ppParamRxPrbsOver[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertRxAutos.def"
#define SLOT_BUILD BertRxAutosCtor
#define SLOT_TEAR_DOWN BertRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/bert/BertRxRules.def"
#define SLOT_BUILD BertRxRulesCtor
#define SLOT_TEAR_DOWN BertRxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
