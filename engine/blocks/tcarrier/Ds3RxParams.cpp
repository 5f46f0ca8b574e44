// Ds3RxParamsCtor and Ds3RxParamsDtor (Ds3RxParams.def), and the names and
// value lists of Ds3RxParams.h.
#include "engine/blocks/tcarrier/Ds3RxParams.h"

#include "engine/blocks/generic/GenRxConverters.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/ParamColumns.h"
#include "engine/blocks/tcarrier/Ds3Rx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/values/ValueNames.h"

namespace {

// The text comes from the rows of the .def file, so a name's place in the table follows the row
// order there.
const char* const ps45MFramed[] = {
#include "engine/values/Framings45M.def"
};
const char* const ps45MLineCode[] = {
#include "engine/values/LineCodesB3zs.def"
};
const char* const ps45MLineLevel[] = {
#include "engine/values/Ds3LineLevels.def"
};
const char* const ps45MAutoMode[] = {
#include "engine/values/Ds3AutoModes.def"
};

CEnumConverter ec45MLineLevel(ps45MLineLevel);
CEnumConverter ec45MAutoMode(ps45MAutoMode);

}  // namespace

// These two stand outside the unnamed namespace because the transmit half uses the same names; the
// level and auto-mode converters stay local to this file.
CEnumConverter ec45MFramed(ps45MFramed);
CEnumConverter ec45MLineCode(ps45MLineCode);

const int32_t param45MlofValid[] = {DS3_M13, DS3_CBIT, -1};
const int32_t param45MCbitValid[] = {DS3_CBIT, -1};
// A const array at namespace scope is local to its file unless declared extern before;
// Ds3RxParams.h does that here.
const int32_t param45MAutoChanValid[] = {0, -1};

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3RxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#define SLOT_BUILD Ds3RxParamsCtor
#define SLOT_TEAR_DOWN Ds3RxParamsDtor
#include "engine/blocks/kit/SlotTable.inc"
