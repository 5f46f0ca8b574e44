#include "engine/blocks/path/LPathRxParams.h"

#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/path/LPathRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

constexpr SValueName psSdhLpLenRows[] = {
#include "engine/values/PathTraceLengths.def"
};
constexpr auto psSdhLpLen = ValueNames(psSdhLpLenRows);

}  // namespace

CEnumConverter ecSdhLpLen(psSdhLpLen);

#define SLOT_TABLE "engine/blocks/path/LPathRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD LPathRxParamsCtor
#define SLOT_TEAR_DOWN LPathRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
