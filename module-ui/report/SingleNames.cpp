#include "module-ui/report/SingleNames.h"

#include "store/strtable/QuorStrTable.h"

// Made on first use, after the string table has its texts.
#define NAMES(Table, ...)                                                        \
    const SHtmlNames& Table##_names()                                            \
    {                                                                            \
        static const char* const names[] = {__VA_ARGS__};                        \
        static const SHtmlNames table{names, int(sizeof names / sizeof *names)}; \
        return table;                                                            \
    }
#include "module-ui/report/SingleNames.def"
