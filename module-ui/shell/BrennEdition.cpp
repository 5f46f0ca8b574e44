/*
 * Keeps the edition in one cached value, filled from the environment at the first question unless
 * a set came before it.
 */
#include "module-ui/shell/BrennEdition.h"

#include <cstdlib>
#include <cstring>

namespace {

int g_iWexa = -1;  // not read yet

}  // namespace

bool BrennIsWexaEdition()
{
    if (g_iWexa < 0) {
        const char* edition = std::getenv("OSTRUM_EDITION");
        g_iWexa = edition != nullptr && std::strcmp(edition, "wexa") == 0 ? 1 : 0;
    }
    return g_iWexa == 1;
}

void BrennSetWexaEdition(bool wexa)
{
    g_iWexa = wexa ? 1 : 0;
}
