// Process-wide debug switches of the measurement framework, set from the
// remote interface and read by the tick thread without a lock.
#pragma once

#include <atomic>

// While true, the two-stage amplifier evaluation takes its amplifiers out of
// the path instead of ranging. False at start; set by the remote
// amplifier-debug command.
extern std::atomic<bool> g_bDebugAmp;
