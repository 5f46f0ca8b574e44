// HPathRxAutosCtor and HPathRxAutosDtor (HPathRxAutos.def): which path is
// received, which expected trace is in use, whether HP-TIM and HP-PLM are
// evaluated, the expected label, and the channel selection.
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/path/ChannelAutos.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HpLabelAuto.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Parameter.h"
#include "engine/core/Polarity.h"

namespace {

const int32_t paramAu4[] = {AU_TYPE_AU4, -1};
const int32_t paramAu3[] = {AU_TYPE_AU3, -1};
const int32_t paramLen16[] = {HP_LEN_16BYTES, -1};
const int32_t paramLen64[] = {HP_LEN_64BYTES, -1};
// A VC-4 that is not concatenated, whatever it carries.
const int32_t paramVc4[] = {VC_TU11_VC11, VC_TU12_VC11, VC_VC12, VC_VC3, VC_VC4, -1};

}  // namespace

#define SLOT_TABLE "engine/blocks/path/HPathRxAutos.def"
#define SLOT_BUILD HPathRxAutosCtor
#define SLOT_TEAR_DOWN HPathRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
