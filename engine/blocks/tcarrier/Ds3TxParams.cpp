// Ds3TxParamsCtor and Ds3TxParamsDtor (Ds3TxParams.def), and the names of
// Ds3TxParams.h.
#include "engine/blocks/tcarrier/Ds3TxParams.h"

#include "engine/blocks/ecarrier/PdhClockGroup.h"
#include "engine/blocks/ecarrier/PdhTxJitter.h"
#include "engine/blocks/generic/GenTxConverters.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/section/SdhJitter.h"
#include "engine/blocks/tcarrier/Ds3Framing.h"
#include "engine/blocks/tcarrier/Ds3Tx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

// The loop rows expand to nothing, so the table holds just the NONE and status names, in row
// order. Value is dropped as well: a name's index is its position among these rows.
const char* const ps45MFeac[] = {
#define FEAC_NONE(Value, Name) Name,
#define FEAC_STATUS(Value, Name, Code) Name,
#define FEAC_LOOP(Command, Niu, Line)
#define FEAC_LOOP_END(Code)
#include "engine/values/Ds3FeacCodes.def"
#undef FEAC_NONE
#undef FEAC_STATUS
#undef FEAC_LOOP
#undef FEAC_LOOP_END
};
const char* const ps45MLoopType[] = {
#include "engine/values/Ds3LoopTypes.def"
};
const char* const ps45MOtherDs1[] = {"AIS", "BROAD"};

}  // namespace

// The count is given by hand and has to match the table; the static_assert below guards it.
CEnumConverter ec45MFeac(ps45MFeac, 12);
CEnumConverter ec45MLoopType(ps45MLoopType);
CEnumConverter ec45MOtherDs1(ps45MOtherDs1, 2);

// Adding or removing a status row stops the build here until the 12 passed to ec45MFeac is changed
// with it.
static_assert(sizeof(ps45MFeac) / sizeof(ps45MFeac[0]) == 12, "NONE and the eleven status messages");

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds3TxParamsCtor
#define SLOT_TEAR_DOWN Ds3TxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
