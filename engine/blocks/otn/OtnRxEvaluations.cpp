// OtnRxEvaluationsCtor and OtnRxEvaluationsDtor (OtnRxEvaluations.def): the
// mask lists are its first rows, so they go once no evaluation uses them.
#include "engine/blocks/otn/OtnRxEvaluations.h"

#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnMaskList.h"
#include "engine/blocks/otn/OtnRx.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/EvaluationManager.h"

namespace {

constexpr uint32_t kOhLength = 64;
constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;
constexpr uint64_t kNominalCount = 166628571;
constexpr uint64_t kNominalFrequency = 2666057142;

}  // namespace

#define SLOT_TABLE "engine/blocks/otn/OtnRxEvaluations.def"
#define SLOT_BUILD OtnRxEvaluationsCtor
#define SLOT_TEAR_DOWN OtnRxEvaluationsDtor
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotTable.inc"
