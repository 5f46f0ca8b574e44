// CKestaExitPage: the platform's shutdown page (31002). The platform saves
// only what the features add; the common settings (global, remote access,
// advanced save, management port, last-used names) are saved by a page whose
// isNeedSaveCommon answers 1 (the module's exit page).
#pragma once

#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"

class CKestaExitPage : public CKestaStorePage_exitsave {
public:
    CKestaExitPage(const char* caption, int32_t* savedFlag, int32_t* abortedFlag);

    int getTopText(char* buf, size_t size) override;
    int getTopNavigationText(char* buf, size_t size) override;
    int onCreateChild() override;
    int isNeedStoreSave(CStoreOBJ_base* obj) override;
    int onInitCells() override;

    // ---- its own operation ----
    virtual int isNeedSaveCommon() { return 0; }

    // ---- the features' hooks (KestaStorePageFeatures.def) ----
#define KESTA_STORE_PAGE_FEATURE(Name)                                               \
    int onCreateChild_##Name(int y, int* nextY, DWORD titleStyle, DWORD valueStyle); \
    int onInitCells_##Name();
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE

private:
    char m_szLastConfig[64] = "Last configuration";
};
