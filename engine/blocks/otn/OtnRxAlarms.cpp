// OtnRxAlarmsCtor and OtnRxAlarmsDtor (OtnRxAlarms.def).
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AlarmManager.h"

// SlotTable.inc reads these names, so they have to be defined before it is included. SLOT_INTERNAL
// is set here as it is where OtnRxMeasure.h declares the same table.
#define SLOT_TABLE "engine/blocks/otn/OtnRxAlarms.def"
#define SLOT_BUILD OtnRxAlarmsCtor
#define SLOT_TEAR_DOWN OtnRxAlarmsDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
