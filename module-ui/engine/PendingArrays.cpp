/*
 * Turns each entry of the .def list into the definition its header declares extern.
 */
#include "module-ui/engine/PendingArrays.h"

#define PENDING_ARRAY(Class, Array) Class* Array[2] = {nullptr, nullptr};
#define PENDING_ARRAY_N(Class, Array, Count) Class* Array[Count] = {};
#include "module-ui/engine/PendingArrays.def"
#undef PENDING_ARRAY
#undef PENDING_ARRAY_N
