// BertTxExecutablesCtor and its teardown (BertTxExecutables.def): the
// programming of the main and the byte-wide generators, the frame
// alignment, and the loop emulation's AIS.
#include "engine/blocks/bert/BertTxExecutables.h"

#include "engine/blocks/bert/BertAisAlarm.h"
#include "engine/blocks/bert/BertTx.h"
#include "engine/blocks/bert/BertTxDrivers.h"
#include "engine/blocks/bert/BertTxParams.h"
#include "engine/blocks/bert/PattAlignExecutable.h"
#include "engine/blocks/bert/PattByteExecutable.h"
#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1RxEvaluations.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"

namespace {

SPattSettings TxPattSettings(int i)
{
    return {ppParamTxPrbsPatt[i],
            ppParamTxPrbsInvert[i],
            ppParamTxPrbsDword[i],
            ppParamTxPrbsDwordBits[i],
            &ppParamTxPrbsDword32[kBertWords * i],
            ppParamTxContainsPdh[i],
            ppParamTxPdhHiRate[i]};
}

SPattDrivers TxPattDrivers(int i)
{
    return {ppTxPrbsTap1Driver[i],        ppTxPrbsTap2Driver[i],  ppTxPrbsInvDriver[i],     ppTxPrbsQrssDriver[i],
            ppTxPrbsDalyDriver[i],        ppTxPrbsAddrDriver[i],  ppTxPrbsDataDriver[i],    ppTxPrbsLenDriver[i],
            ppTxPrbsDWordSwitchDriver[i], ppTxPrbsDwordDriver[i], ppTxPrbsDwordBitDriver[i]};
}

SPattByteDrivers TxPattByteDrivers(int i)
{
    return {ppTxPrbsBytePattDriver[i],  ppTxPrbsBytePattInvDriver[i], ppTxByteDwordSwitchDriver[i],
            ppTxByteDwordAddrDriver[i], ppTxByteDwordDataDriver[i],   ppTxByteDwordLengthDriver[i]};
}

}  // namespace

#define SLOT_TABLE "engine/blocks/bert/BertTxExecutables.def"
#define SLOT_BUILD BertTxExecutablesCtor
#define SLOT_TEAR_DOWN BertTxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"

void BertTxInjectAis(int instance, bool on)
{
    if (instance >= 0 && instance < kSlots && ppAlarm1m5AisExec[instance])
        ppAlarm1m5AisExec[instance]->Inject(on);
}
