// The OTN transmitter's parameters, one slot per instance (slot i for
// instance i, null while not built); the trail traces of the tandem
// connections per instance and level (OtnLevels.h). The module's OTN pages,
// the injection and the tandem connection blocks reach them here.
#pragma once

#include "engine/blocks/otn/OtnLevels.h"
#include "engine/core/ParameterClasses.h"

class CUint8MultiArrayParameter;

#define SLOT_TABLE "engine/blocks/otn/OtnTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
