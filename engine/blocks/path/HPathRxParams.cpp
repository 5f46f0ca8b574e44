#include "engine/blocks/path/HPathRxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

constexpr SValueName psSdhHpLenRows[] = {
#include "engine/values/PathTraceLengths.def"
};
constexpr auto psSdhHpLen = ValueNames(psSdhHpLenRows);
const char* const psWexaMode[] = {
#include "engine/values/WexaModes.def"
};
const char* const psWexaEventMode[] = {"BLOCKED"};

CEnumConverter ecWexaMode(psWexaMode);
CEnumConverter ecWexaEventMode(psWexaEventMode, 1);

}  // namespace

CEnumConverter ecSdhHpLen(psSdhHpLen);

#define SLOT_TABLE "engine/blocks/path/HPathRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD HPathRxParamsCtor
#define SLOT_TEAR_DOWN HPathRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
