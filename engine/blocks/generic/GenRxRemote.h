// The receiver's remote queries and commands, one slot per instance
// (GenRxRemote.def), bound to its parameters.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

#define SLOT_TABLE "engine/blocks/generic/GenRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
