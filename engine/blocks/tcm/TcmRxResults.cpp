// TcmRxResultsCtor and TcmRxResultsDtor (TcmRxResults.def).
#include <array>

#include "engine/blocks/kit/ResultColumns.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/tcm/TcmRx.h"
#include "engine/blocks/tcm/TcmRxMeasure.h"
#include "engine/measure/AppResultManager.h"

namespace {

constexpr uint32_t kApiLength = kOtnTtiApiLength;
constexpr uint32_t kUserLength = kOtnTtiUserLength;

using LevelKeys = std::array<const char*, kOtnTcmLevels>;

}  // namespace

// The key of level k from the family's table of six names.
#define LEVEL_KEY(Prefix, Suffix) (LevelKeys TCM_LEVEL_KEYS(Prefix, Suffix)[k])

#define SLOT_TABLE "engine/blocks/tcm/TcmRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#define SLOT_BUILD TcmRxResultsCtor
#define SLOT_TEAR_DOWN TcmRxResultsDtor
#include "engine/blocks/kit/SlotTable.inc"
