// The pointer globals of the named slots.
#include "store/strtable/QuorStrTable.h"

#define QUOR_STRTABLE_NAME(Name, Slot) const char* const Name = __quor_strtable__##Slot;
#include "store/strtable/QuorStrTableNames.def"
#undef QUOR_STRTABLE_NAME
