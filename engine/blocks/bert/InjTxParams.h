// The injection settings, one slot per instance (InjTxParams.def); those of
// tandem connection n of instance i at kInjTcms * i + n - 1. The executables,
// the remote objects and the module's pages read and write them; the pages
// start and stop injection through the four status events.
#pragma once

#include "engine/blocks/bert/InjTxValues.h"
#include "engine/core/ParameterClasses.h"

class CBoolStatusEvent;

#define SLOT_TABLE "engine/blocks/bert/InjTxParams.def"
#define SLOT_ROWS "engine/blocks/kit/ParamRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
