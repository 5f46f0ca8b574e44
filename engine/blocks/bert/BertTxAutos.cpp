// BertTxAutosCtor, BertTxRulesCtor and their teardowns (BertTxAutos.def,
// BertTxRules.def): the payload bit rate, whether a pattern is sent, the
// validity of the user words and of the overhead pattern settings, the
// pattern and channel the structure allows, inversion; and the refusals
// that go with them.
#include "engine/blocks/bert/BertLists.h"
#include "engine/blocks/bert/BertTx.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/BitRateAuto.h"
#include "engine/blocks/bert/OverType.h"
#include "engine/blocks/bert/PattInvAuto.h"
#include "engine/blocks/bert/PattType.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/ecarrier/ETxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/generic/GenTxValues.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/blocks/tcarrier/Ds3TxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"
#include "engine/core/Rules.h"

namespace {

// The through modes that still send the pattern.
const int32_t paramPrbs[] = {THRU_NORM, THRU_DROP, -1};

SBitRateInputs TxBitRateInputs(int i)
{
    return {ppParamTxOtnRate[i],
            ppParamTxOtnBulk[i],
            ppParamTxSdhContains[i],
            ppParamTxSdhBulk[i],
            ppParamTxSdhVcType[i],
            ppParamTxPdhHiRate[i],
            ppParamTxPdhLoRate[i],
            ppParamTx1M5Framing[i],
            ppParamTx2MFraming[i],
            ppParamTx8MFraming[i],
            ppParamTx34MFraming[i],
            ppParamTx140MFraming[i],
            ppParamTx45MFraming[i],
            ppParamTx64kTimeslots2m[i],
            ppParamTx64kTimeslots1m5[i],
            ppParamTx56kTimeslots1m5[i],
            nullptr,
            nullptr};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertTxAutos.def"
#define SLOT_BUILD BertTxAutosCtor
#define SLOT_TEAR_DOWN BertTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

#define SLOT_TABLE "engine/blocks/bert/BertTxRules.def"
#define SLOT_BUILD BertTxRulesCtor
#define SLOT_TEAR_DOWN BertTxRulesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
