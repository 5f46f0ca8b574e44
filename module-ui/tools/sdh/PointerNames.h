// The pointer pages' value names (string-table texts, so they follow the
// language), indexed by the value of the engine enumeration.
#pragma once

namespace sdhtools {

#define TABLE(Name, Count, ...) extern const char* const Name[Count];
#include "module-ui/tools/sdh/PointerNames.def"
#undef TABLE

}  // namespace sdhtools
