#include "engine/measure/DebugFlags.h"

std::atomic<bool> g_bDebugAmp{false};
