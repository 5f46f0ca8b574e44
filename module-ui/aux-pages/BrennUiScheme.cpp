/*
 * Fills the global image-name record from the BRENNUI_IMAGE entries, whose slots and lengths are
 * checked at compile time.
 */
#include "module-ui/aux-pages/BrennUiScheme.h"

#include <cstdio>
#include <cstring>

SBrennUiScheme g_stBrennui = {};
SBrennUiScheme* const g_pBrennuiSetup = &g_stBrennui;

void InitBrennProfiles()
{
    std::memset(&g_stBrennui, 0, sizeof g_stBrennui);
// sizeof(name) counts the ending null, so 63 characters is the longest name.
#define BRENNUI_IMAGE(slot, name)                                                  \
    static_assert((slot) >= 0 && (slot) < BRENNUI_SLOTS, "a slot of the record");  \
    static_assert(sizeof(name) <= BRENNUI_NAME_SIZE, "a name that fits its slot"); \
    std::snprintf(g_stBrennui.image[slot], sizeof g_stBrennui.image[slot], "%s", name);
#include "module-ui/aux-pages/BrennUiScheme.def"
#undef BRENNUI_IMAGE
}
