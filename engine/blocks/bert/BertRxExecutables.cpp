// BertRxExecutablesCtor and its teardown (BertRxExecutables.def): the
// programming of the main and the byte-wide receive analysers.
#include "engine/blocks/bert/BertRx.h"
#include "engine/blocks/bert/BertRxDrivers.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/bert/PattByteExecutable.h"
#include "engine/blocks/bert/PattExecutable.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"

namespace {

// The order of the entries must follow the members of SPattSettings. The stored words are passed
// as a pointer to the first of the instance's ten: instance 1 starts at index 10, its DWORD32_1.
SPattSettings RxPattSettings(int i)
{
    return {ppParamRxPrbsPatt[i],
            ppParamRxPrbsInvert[i],
            ppParamRxPrbsDword[i],
            ppParamRxPrbsDwordBits[i],
            &ppParamRxPrbsDword32[kBertWords * i],
            ppParamRxContainsPdh[i],
            ppParamRxPdhHiRate[i]};
}

// Matched to SPattDrivers by position alone, so two entries of the same type could change places
// without a compile error.
SPattDrivers RxPattDrivers(int i)
{
    return {ppRxPrbsTap1Driver[i],        ppRxPrbsTap2Driver[i],  ppRxPrbsInvDriver[i],     ppRxPrbsQrssDriver[i],
            ppRxPrbsDalyDriver[i],        ppRxPrbsAddrDriver[i],  ppRxPrbsDataDriver[i],    ppRxPrbsLenDriver[i],
            ppRxPrbsDWordSwitchDriver[i], ppRxPrbsDwordDriver[i], ppRxPrbsDwordBitDriver[i]};
}

// The byte-wide analyser has drivers of its own, again listed in member order.
SPattByteDrivers RxPattByteDrivers(int i)
{
    return {ppRxPrbsBytePattDriver[i],  ppRxPrbsBytePattInvDriver[i], ppRxByteDwordSwitchDriver[i],
            ppRxByteDwordAddrDriver[i], ppRxByteDwordDataDriver[i],   ppRxByteDwordLengthDriver[i]};
}

}  // namespace

// Stands below the helpers because the rows can only use what is already declared.
#define SLOT_TABLE "engine/blocks/bert/BertRxExecutables.def"
#define SLOT_BUILD BertRxExecutablesCtor
#define SLOT_TEAR_DOWN BertRxExecutablesDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
