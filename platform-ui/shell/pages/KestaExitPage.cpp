#include "platform-ui/shell/pages/KestaExitPage.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/scheme/UIScheme.h"
#include "store/StoreOBJ_base.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

namespace {

// Saved whenever valid: the last-used names, the global and advanced-save settings.
bool isAlwaysSaved(int type)
{
    return type == 10010 || type == 10030 || type == 10032;
}

}  // namespace

CKestaExitPage::CKestaExitPage(const char* caption, int32_t* savedFlag, int32_t* abortedFlag)
    : CKestaStorePage_exitsave(caption, savedFlag, abortedFlag)
{
}

int CKestaExitPage::getTopText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "Exit");
    return 1;
}

int CKestaExitPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "Kesta System Settings");
    return 1;
}

int CKestaExitPage::onCreateChild()
{
    const int h = g_stUIScheme.rowHeight;
    addCellRow(0, 102, g_strInitCommonProfile, TITLE_STYLE, VALUE_STYLE);
    addCellRow(h, 103, g_strInitGlobalSettings, TITLE_STYLE, VALUE_STYLE);
    addCellRow(2 * h, 104, g_strInitRemoteAccess, TITLE_STYLE, VALUE_STYLE);
    addCellRow(3 * h, 105, g_strInitAdvSave, TITLE_STYLE, VALUE_STYLE);
    addCellRow(5 * h, 106, g_strInitManPort, TITLE_STYLE, VALUE_STYLE);
    int y = 6 * h;
#define KESTA_STORE_PAGE_FEATURE(Name)                            \
    {                                                             \
        int next = y;                                             \
        onCreateChild_##Name(y, &next, TITLE_STYLE, VALUE_STYLE); \
        y = next;                                                 \
    }
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE
    return CKestaStorePage_exitsave::onCreateChild();
}

int CKestaExitPage::isNeedStoreSave(CStoreOBJ_base* obj)
{
    if (CKestaStorePage_exitsave::isNeedStoreSave(obj))
        return 1;
    return obj && obj->isOBJValid() && isAlwaysSaved(obj->getStoreType()) ? 1 : 0;
}

int CKestaExitPage::onInitCells()
{
    const int common = isNeedSaveCommon();
    if (common && g_pKestaClient) {
        addStoreCell(103, g_pKestaClient->getStore_GlobalSetting(), nullptr, 1, 0, 0);
        addStoreCell(104, g_pKestaClient->getStore_RemoteAccessSetting(), nullptr, 1, 0, 0);
        addStoreCell(105, g_pKestaClient->getStore_AdvSaveSetting(), nullptr, 1, 0, 0);
        if (CKestaNetClient* man = g_pKestaClient->getNetClientOBJ(1002)) {
            if (CKestaProfile_NetSetup* setup = man->getStoreOBJ_NetSetup()) {
                setup->forceOBJModified(1);
                addStoreCell(106, setup, nullptr, 1, 0, 0);
            }
        }
    }
#define KESTA_STORE_PAGE_FEATURE(Name) onInitCells_##Name();
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE
    if (common && g_pKestaClient)
        addStoreCell(102, g_pKestaClient->getStore_KestaAllProfNames(), m_szLastConfig, 1, 0, sizeof m_szLastConfig);
    return 0;
}
