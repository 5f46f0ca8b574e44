// CKestaInitPage: the platform's boot page (31001). It loads the last-used
// profile names, the global settings (unless another program loaded them
// into the shared block already), the remote-access and advanced-save
// settings and the management port's network setup, then the features'
// cells; when all are loaded it applies the global settings to the UI
// scheme and recounts the saved screens.
#pragma once

#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"

class CKestaInitPage : public CKestaStorePage_initload {
public:
    CKestaInitPage(const char* caption, int32_t* loadedFlag, int32_t* abortedFlag);

    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int onCreateChild() override;
    int onInitCells() override;
    int onAllLoaded() override;

    // ---- the features' hooks (KestaStorePageFeatures.def) ----
#define KESTA_STORE_PAGE_FEATURE(Name)                                               \
    int onCreateChild_##Name(int y, int* nextY, DWORD titleStyle, DWORD valueStyle); \
    int onInitCells_##Name();
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE
    int onAllLoaded_ext1();

private:
    // The page-wide name of the last-used names' document.
    char m_szLastConfig[64] = "Last configuration";
};
