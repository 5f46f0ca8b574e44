// The tests' definitions of the boot and shutdown pages' feature hooks, in
// place of the stock ones.
#include "platform-ui/shell/tests/support/StorePageHooks.h"

#include "platform-ui/shell/pages/KestaExitPage.h"
#include "platform-ui/shell/pages/KestaInitPage.h"

namespace shelltest {

SStorePageHooks& storePageHooks()
{
    static SStorePageHooks h;
    return h;
}

}  // namespace shelltest

using shelltest::storePageHooks;

#define KESTA_STORE_PAGE_FEATURE(Name)                                               \
    int CKestaInitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD)        \
    {                                                                                \
        storePageHooks().seen.push_back("init rows " #Name " " + std::to_string(y)); \
        *nextY = y;                                                                  \
        return 0;                                                                    \
    }                                                                                \
    int CKestaInitPage::onInitCells_##Name()                                         \
    {                                                                                \
        storePageHooks().seen.push_back("init cells " #Name);                        \
        if (std::string(#Name) == "ext1" && storePageHooks().initCells)              \
            storePageHooks().initCells(this);                                        \
        return 0;                                                                    \
    }                                                                                \
    int CKestaExitPage::onCreateChild_##Name(int y, int* nextY, DWORD, DWORD)        \
    {                                                                                \
        storePageHooks().seen.push_back("exit rows " #Name " " + std::to_string(y)); \
        *nextY = y;                                                                  \
        return 0;                                                                    \
    }                                                                                \
    int CKestaExitPage::onInitCells_##Name()                                         \
    {                                                                                \
        storePageHooks().seen.push_back("exit cells " #Name);                        \
        if (std::string(#Name) == "ext1" && storePageHooks().exitCells)              \
            storePageHooks().exitCells(this);                                        \
        return 0;                                                                    \
    }
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE

int CKestaInitPage::onAllLoaded_ext1()
{
    storePageHooks().seen.push_back("init loaded ext1");
    return 1;
}
