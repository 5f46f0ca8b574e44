// HPathTxAutosCtor and HPathTxAutosDtor (HPathTxAutos.def): which path is
// sent, which trace and pointer settings apply, the C2 label, the pointer
// movement, the SS bits, and the channel selection.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/path/ChannelAutos.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTx.h"
#include "engine/blocks/path/HPathTxAutoClasses.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/PointerMovementAuto.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

namespace {

const int32_t paramAu4[] = {AU_TYPE_AU4, -1};
const int32_t paramAu3[] = {AU_TYPE_AU3, -1};
const int32_t paramLen16[] = {HP_LEN_16BYTES, -1};
const int32_t paramLen64[] = {HP_LEN_64BYTES, -1};
const int32_t paramNew[] = {PTR_MOVE_NEW, -1};
const int32_t paramIncDec[] = {PTR_MOVE_INC, PTR_MOVE_DEC, -1};
const int32_t paramCont[] = {PTR_TYPE_CONT, -1};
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

#define SLOT_TABLE "engine/blocks/path/HPathTxAutos.def"
#define SLOT_BUILD HPathTxAutosCtor
#define SLOT_TEAR_DOWN HPathTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
