// The OTN receiver's executables, one slot per instance
// (OtnRxExecutables.def): descrambler, FEC decoder and OPU mode, and the
// invalidators of the instance's results.
#pragma once

#include "engine/core/TypedExecutables.h"
#include "engine/measure/ResultsExecutable.h"

constexpr int kOtnRxInvalidators = 10;

#define OTNRX_EXEC(Array, Class, Arguments) extern Class* Array[2];
#define OTNRX_INVALIDATOR(Parameter)
#include "engine/blocks/otn/OtnRxExecutables.def"
#undef OTNRX_EXEC
#undef OTNRX_INVALIDATOR
extern CResultsInvalidator* ppRxOtnInvalidator[2][kOtnRxInvalidators];
