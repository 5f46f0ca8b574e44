// E1RxParamsCtor and its teardown (E1RxParams.def), and the names and value
// lists of E1RxParams.h.
#include "engine/blocks/ecarrier/E1RxParams.h"

#include "engine/blocks/ecarrier/E1Rx.h"
#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

const char* const ps2MFramed[] = {
#include "engine/values/Framings2M.def"
};
const char* const ps2MLineCode[] = {
#include "engine/values/LineCodesHdb3.def"
};
const char* const ps2MTerm[] = {
#include "engine/values/Terminations.def"
};
const char* const ps2MVfCoding[] = {
#include "engine/values/VfCodings.def"
};
const char* const ps2MVfListen[] = {"OFF", "RX1"};

}  // namespace

CEnumConverter ec2MFramed(ps2MFramed);
CEnumConverter ec2MLineCode(ps2MLineCode);
CEnumConverter ec2MTerm(ps2MTerm);
CEnumConverter ec2MVfCoding(ps2MVfCoding);
CEnumConverter ec2MVfListen(ps2MVfListen, 2);

const int32_t param2MlofValid[] = {E1_PCM31, E1_PCM31C, E1_PCM30, E1_PCM30C, -1};
const int32_t param2McrcValid[] = {E1_PCM31C, E1_PCM30C, -1};
const int32_t param2MmfasValid[] = {E1_PCM30, E1_PCM30C, -1};
const int32_t param2MlomValid[] = {E1_PCM31C, E1_PCM30, E1_PCM30C, -1};

#define SLOT_TABLE "engine/blocks/ecarrier/E1RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD E1RxParamsCtor
#define SLOT_TEAR_DOWN E1RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
