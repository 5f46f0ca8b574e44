/*
 * Defines the functions that hand out the names tables, most of them by expanding the entries of
 * SingleNames.def through NAMES. Each table is a function-local static holding a pointer and a
 * count taken from the array's size.
 */
#include "module-ui/report/SingleNames.h"

#include "engine/values/ValueNames.h"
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

// Written out because its names are pulled in by an include inside the initialiser.
const SHtmlNames& AuxLine_names()
{
    static const char* const names[] = {
#include "engine/values/LineCodesAux.def"
    };
    static const SHtmlNames table{names, int(sizeof names / sizeof *names)};
    return table;
}
