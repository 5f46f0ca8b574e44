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
#include "engine/blocks/path/PointerLists.h"
#include "engine/blocks/path/PointerMovementAuto.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

using namespace PointerLists;

namespace {

const int32_t paramAu4[] = {AU_TYPE_AU4, -1};
const int32_t paramAu3[] = {AU_TYPE_AU3, -1};
const int32_t paramLen16[] = {HP_LEN_16BYTES, -1};
const int32_t paramLen64[] = {HP_LEN_64BYTES, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathTxAutos.def"
#define SLOT_BUILD HPathTxAutosCtor
#define SLOT_TEAR_DOWN HPathTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
