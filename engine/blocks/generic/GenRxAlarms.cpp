// GenRxAlarmsCtor and GenRxAlarmsDtor (GenRxAlarms.def).
#include "engine/blocks/generic/GenRx.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/measure/AlarmManager.h"

namespace {

// Nothing suppresses the receiver's alarms.
CAlarmResult* lLosSupress[] = {nullptr};
CAlarmResult* lExtClockSyncLossSupress[] = {nullptr};

// Gives table rows without a qualifier a null that already has the parameter's pointer type.
CBoolParameter* const kNoQualifier = nullptr;

}  // namespace

// These names must be defined before the include, which uses them to produce the build and
// tear-down functions from the table.
#define SLOT_TABLE "engine/blocks/generic/GenRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD GenRxAlarmsCtor
#define SLOT_TEAR_DOWN GenRxAlarmsDtor
#include "engine/blocks/kit/SlotTable.inc"
