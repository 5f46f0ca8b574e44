// The per-instance arrays of blocks not built yet (PendingArrays.def): one
// slot per instance, every slot null.
#pragma once

class CBoolParameter;
class CEnumParameter;

#define PENDING_ARRAY(Class, Array) extern Class* Array[2];
#include "module-ui/engine/PendingArrays.def"
#undef PENDING_ARRAY
