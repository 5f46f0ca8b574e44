// The engine's own objects outside the per-instance managers, made before
// main runs: an error logger, a parameter manager without USB area, and the
// name of the profile being edited (default "Profile1"), which the profile
// list binds.
#pragma once

#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

extern CErrorLogger InternalErrorLogger;
extern CParamManager InternalParamManager;
extern CStringParameter ProfileFile;
