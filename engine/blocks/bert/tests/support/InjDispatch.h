#pragma once
// Driving the injection dispatchers of instance 0 by transactions, as the
// remote lines do, and waiting on what they make observable: the status
// events run on the test's thread until a condition holds.

#include <cstdint>
#include <functional>

#include "engine/blocks/bert/tests/support/BertTestSupport.h"

namespace injtest {

// Errors: the internal type, the flow, then the count or rate it needs.
bool SetError(berttest::CBertEngine& e, int32_t type, int32_t flow, uint32_t count = 1, int32_t rate = 0);
bool SetErrorOn(berttest::CBertEngine& e, bool on);
bool ErrorOn();
// Alarms: the internal type, the flow and, counted, the length.
bool SetAlarm(berttest::CBertEngine& e, int32_t type, int32_t flow, int32_t length = 0);
bool SetAlarmOn(berttest::CBertEngine& e, bool on);
bool AlarmOn();

// Runs the oldest status event queued on instance 0, if any.
void RunQueued();
// Runs instance 0's queued status events until done() holds; false after
// about 30 seconds.
bool Until(const std::function<bool()>& done);
// Steps the stand-in's frozen clock once between two polls of a counting
// worker: the module is asked for its tick number before the step and
// answers the new number after it, so the worker sees the change.
bool StepSeen(berttest::CBertEngine& e);
// The same with the tick number jumping by count, as when ticks pass
// while the worker does not look.
bool SkipSeen(berttest::CBertEngine& e, uint32_t count);

}  // namespace injtest
