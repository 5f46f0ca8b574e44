#include "module-ui/tools/sdh/PointerNames.h"

#include "store/strtable/QuorStrTable.h"

#include <tuple>

namespace sdhtools {

// The slots are address constants: the tables are filled before any code runs.
#define TABLE(Name, Count, ...)                                                              \
    static_assert(std::tuple_size<decltype(std::make_tuple(__VA_ARGS__))>::value == (Count), \
                  #Name ": one name per value");                                             \
    const char* const Name[Count] = {__VA_ARGS__};
#include "module-ui/tools/sdh/PointerNames.def"
#undef TABLE

}  // namespace sdhtools
