// LPathRxAutosCtor and LPathRxAutosDtor (LPathRxAutos.def): which low-order
// structure is received, the expected label and its limit, whether LP-TIM
// and LP-PLM are evaluated for each container, and which expected trace is
// in use.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/kit/Slots.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LpLabelAuto.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

namespace {

// Value lists of the VC type and the trace length, ended by -1.
#define LPATHRX_STRUCTURE(Auto, Flag, Qualifier, VcTypes) const int32_t list##Auto[] = {SLOT_UNPAREN VcTypes, -1};
#include "engine/blocks/path/LPathRxStructure.def"
const int32_t paramLen16[] = {LP_LEN_16BYTES, -1};
const int32_t paramLen64[] = {LP_LEN_64BYTES, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/path/LPathRxAutos.def"
#define SLOT_BUILD LPathRxAutosCtor
#define SLOT_TEAR_DOWN LPathRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
