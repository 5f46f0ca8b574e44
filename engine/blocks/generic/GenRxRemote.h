// The receiver's remote queries and commands, one slot per instance
// (GenRxRemote.def), bound to its parameters.
#pragma once

#include "engine/remote/RemoteCommand.h"
#include "engine/remote/RemoteQuery.h"

#define GENRX_REMOTE(Array, Class, Number, Bound) extern Class* Array[2];
#include "engine/blocks/generic/GenRxRemote.def"
#undef GENRX_REMOTE
