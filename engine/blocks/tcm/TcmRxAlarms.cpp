// TcmRxAlarmsCtor and TcmRxAlarmsDtor (TcmRxAlarms.def).
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/blocks/tcm/TcmRxSuperiors.h"
#include "engine/measure/AlarmManager.h"

#define SLOT_TABLE "engine/blocks/tcm/TcmRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD TcmRxAlarmsCtor
#define SLOT_TEAR_DOWN TcmRxAlarmsDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
