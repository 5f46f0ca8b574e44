// The OTN receiver's remote queries and commands, one slot per instance
// (OtnRxRemote.def), bound to its ten keyed parameters.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

#define SLOT_TABLE "engine/blocks/otn/OtnRxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#include "engine/blocks/kit/SlotDeclarations.inc"
