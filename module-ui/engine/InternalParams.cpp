#include "module-ui/engine/InternalParams.h"

// One unit, so the three are made in this order.
CErrorLogger InternalErrorLogger;
CParamManager InternalParamManager(nullptr, &InternalErrorLogger);
CStringParameter ProfileFile(&InternalParamManager, nullptr, nullptr, "Profile1");
