// The stock answers of the boot and shutdown pages' feature hooks: no
// feature is in this build, so none adds a row or a cell. A feature's own
// definitions replace this source in a program.
#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"

#define KESTA_STORE_PAGE_FEATURE(Name)                                        \
    int CKestaInitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD) \
    {                                                                         \
        if (nextY)                                                            \
            *nextY = y;                                                       \
        return 0;                                                             \
    }                                                                         \
    int CKestaInitPage::onInitCells_##Name()                                  \
    {                                                                         \
        return 0;                                                             \
    }                                                                         \
    int CKestaExitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD) \
    {                                                                         \
        if (nextY)                                                            \
            *nextY = y;                                                       \
        return 0;                                                             \
    }                                                                         \
    int CKestaExitPage::onInitCells_##Name()                                  \
    {                                                                         \
        return 0;                                                             \
    }
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE

int CKestaInitPage::onAllLoaded_ext1()
{
    return 1;
}
