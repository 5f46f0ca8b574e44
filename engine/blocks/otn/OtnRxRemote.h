// The OTN receiver's remote queries and commands, one slot per instance
// (OtnRxRemote.def), bound to its ten keyed parameters.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

#define OTNRX_REMOTE(Array, Class, Number, Bound) extern Class* Array[2];
#include "engine/blocks/otn/OtnRxRemote.def"
#undef OTNRX_REMOTE
