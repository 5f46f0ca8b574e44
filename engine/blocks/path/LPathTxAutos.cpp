// LPathTxAutosCtor and LPathTxAutosDtor (LPathTxAutos.def): which
// tributary and container generator is in use, which trace and pointer
// settings apply, the default labels, the bulk fill, which TU pointer
// generator runs, the pointer movement and the pointer's range.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathTx.h"
#include "engine/blocks/path/LPathTxAutoClasses.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/path/PointerMovementAuto.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

namespace {

const int32_t paramTu3[] = {VC_VC3, -1};
const int32_t paramTu3Lp[] = {VC_VC3, VC_TU11_VC11, VC_TU12_VC11, VC_VC12, -1};
const int32_t paramTu12[] = {VC_VC12, VC_TU12_VC11, -1};
const int32_t paramTu11[] = {VC_TU11_VC11, VC_TU12_VC11, -1};
const int32_t paramVc12[] = {VC_VC12, VC_TU12_VC11, -1};
const int32_t paramVc11[] = {VC_TU11_VC11, VC_TU12_VC11, -1};
const int32_t paramSdhLom[] = {VC_TU11_VC11, VC_TU12_VC11, VC_VC12, -1};
const int32_t paramLpTrace16[] = {LP_LEN_16BYTES, -1};
const int32_t paramLpTrace64[] = {LP_LEN_64BYTES, -1};
const int32_t paramTuPtrNew[] = {PTR_MOVE_NEW, -1};
const int32_t paramTuPtrTypeValid[] = {PTR_MOVE_INC, PTR_MOVE_DEC, -1};
const int32_t paramTuPtrIntervalValid[] = {PTR_TYPE_CONT, -1};
const int32_t paramSeqBas[] = {PTR_SEQ_BAS, -1};
const int32_t paramSeqAlt[] = {PTR_SEQ_SING_ALT, PTR_SEQ_DBL_ALT, -1};
const int32_t paramSeqReg[] = {PTR_SEQ_REG_ADD, PTR_SEQ_REG_CNL, -1};
const int32_t paramSeqRegAdd[] = {PTR_SEQ_REG_ADD, -1};
const int32_t paramSeqDblAlt[] = {PTR_SEQ_DBL_ALT, -1};
const int32_t paramSeqBrst[] = {PTR_SEQ_BURST, -1};
const int32_t paramSeqTrsBrst[] = {PTR_SEQ_TRANS_BURST, -1};
const int32_t paramSeq87_3[] = {PTR_SEQ_87_3, PTR_SEQ_87_3_ADD, PTR_SEQ_87_3_CNL, -1};
const int32_t paramSeq87_3Add[] = {PTR_SEQ_87_3_ADD, -1};
const int32_t paramSeqPer[] = {PTR_SEQ_PER_ADD, PTR_SEQ_PER_CNL, -1};
const int32_t paramSeqPerAdd[] = {PTR_SEQ_PER_ADD, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathTxAutos.def"
#define SLOT_BUILD LPathTxAutosCtor
#define SLOT_TEAR_DOWN LPathTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
