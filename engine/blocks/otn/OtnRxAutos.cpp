// OtnRxAutosCtor and OtnRxAutosDtor (OtnRxAutos.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnLabelAuto.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/core/Autos.h"
#include "engine/core/Polarity.h"

// An auto such as COtnLabelAuto takes its parameters by pointer in its constructor, so the
// parameters have to exist before these rows are built.
#define SLOT_TABLE "engine/blocks/otn/OtnRxAutos.def"
#define SLOT_BUILD OtnRxAutosCtor
#define SLOT_TEAR_DOWN OtnRxAutosDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
