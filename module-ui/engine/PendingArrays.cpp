#include "module-ui/engine/PendingArrays.h"

#define PENDING_ARRAY(Class, Array) Class* Array[2] = {nullptr, nullptr};
#include "module-ui/engine/PendingArrays.def"
#undef PENDING_ARRAY
