// The section receiver's samples, alarm results, alarm evaluations, results
// and events, one slot per instance (SohRxSamples.def, SohRxAlarms.def,
// SohRxResults.def). The path blocks read the samples and alarms.
#pragma once

#include <cstdint>

#include "engine/blocks/section/SohSamples.h"
#include "engine/measure/AlarmEval.h"
#include "engine/measure/AlarmResult.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "engine/measure/Sample.h"

// Overhead captures per instance of an STM-4 and of an STM-16.
constexpr int kStm4Channels = 4;
constexpr int kStm16Channels = 16;
// Capture sizes of one STM-1: its 9 x 9 section overhead bytes and its 6 AU
// pointer bytes (an STM-N's pointer capture holds N times as many).
constexpr uint32_t kSohBytes = 81;
constexpr uint32_t kPointerBytes = 6;

#define SLOT_TABLE "engine/blocks/section/SohRxSamples.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/section/SohRxAlarms.def"
#define SLOT_ROWS "engine/blocks/kit/MeasureRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"

#define SLOT_TABLE "engine/blocks/section/SohRxResults.def"
#define SLOT_ROWS "engine/blocks/kit/ResultRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
