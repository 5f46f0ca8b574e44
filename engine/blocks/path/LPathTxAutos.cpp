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
#include "engine/blocks/path/PointerLists.h"
#include "engine/blocks/path/PointerMovementAuto.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

using namespace PointerLists;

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

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathTxAutos.def"
#define SLOT_BUILD LPathTxAutosCtor
#define SLOT_TEAR_DOWN LPathTxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
