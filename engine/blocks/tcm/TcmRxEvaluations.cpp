// TcmRxEvaluationsCtor and TcmRxEvaluationsDtor (TcmRxEvaluations.def).
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/blocks/tcm/TcmRxParams.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ArrayEval.h"
#include "engine/measure/ContErrorEval.h"
#include "engine/measure/EvaluationManager.h"
#include "engine/measure/MeasAlarmEval.h"
#include "engine/measure/RateEval.h"

namespace {

constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

constexpr std::nullptr_t kNoEvent = nullptr;

// Bits of the monitored container in one 100 ms tick: 9 rows of the
// container's columns of bytes, 8000 frames a second (G.707).
constexpr float kBitsVc4_16c = 240537600.0f;
constexpr float kBitsVc4_4c = 60134400.0f;
constexpr float kBitsVc4 = 15033600.0f;
constexpr float kBitsVc3 = 4896000.0f;
constexpr float kBitsVc12 = 224000.0f;
constexpr float kBitsVc11 = 166400.0f;
// The OPU-1 area the level's BIP-8 covers: 2 488 320 000 x 3810 / 3808 bit/s.
constexpr float kBitsOtu1Tcm = 248962688.0f;

}  // namespace

#define SLOT_TABLE "engine/blocks/tcm/TcmRxEvaluations.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#define SLOT_BUILD TcmRxEvaluationsCtor
#define SLOT_TEAR_DOWN TcmRxEvaluationsDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
