#include "engine/blocks/path/HPathRxParams.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/path/HPathRx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"

namespace {

const char* const psSdhHpLen[] = {"16BYTES", "64BYTES"};
const char* const psWexaMode[] = {"STANDARD"};
const char* const psWexaEventMode[] = {"BLOCKED"};

CEnumConverter ecWexaMode(psWexaMode, 1);
CEnumConverter ecWexaEventMode(psWexaEventMode, 1);

}  // namespace

CEnumConverter ecSdhHpLen(psSdhHpLen, 2);

#define SLOT_TABLE "engine/blocks/path/HPathRxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD HPathRxParamsCtor
#define SLOT_TEAR_DOWN HPathRxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
