// The per-instance arrays of blocks not built yet (PendingArrays.def): one
// slot per instance, every slot null.
#pragma once

// The injection arrays come from their block, which the engine builds.
#include "engine/blocks/bert/InjTxParams.h"

class CBoolParameter;
class CBoolResult;
class CEnumParameter;
class CFloatParameter;
class CStatusEvent;
class CUint8Parameter;
class CUint32Parameter;

#define PENDING_ARRAY(Class, Array) extern Class* Array[2];
#define PENDING_ARRAY_N(Class, Array, Count) extern Class* Array[Count];
#include "module-ui/engine/PendingArrays.def"
#undef PENDING_ARRAY
#undef PENDING_ARRAY_N
