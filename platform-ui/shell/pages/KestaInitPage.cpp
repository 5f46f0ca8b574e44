#include "platform-ui/shell/pages/KestaInitPage.h"

#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "gui/framework/FrameworkLog.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaSetGlobalPage.h"
#include "store/KestaRecords.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

CKestaInitPage::CKestaInitPage(const char* caption, int32_t* loadedFlag, int32_t* abortedFlag)
    : CKestaStorePage_initload(caption, loadedFlag, abortedFlag)
{
}

int CKestaInitPage::getTopText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "Init ...");
    return 1;
}

int CKestaInitPage::getTopNavigationText(char* buf, size_t size)
{
    if (buf)
        std::snprintf(buf, size, "Lumo System Settings");
    return 1;
}

int CKestaInitPage::onCreateChild()
{
    const int h = g_stUIScheme.rowHeight;
    addCellRow(0, 101, g_strInitAboutInfo, TITLE_STYLE, VALUE_STYLE);
    addCellRow(3 * h, 102, g_strInitCommonProfile, TITLE_STYLE, VALUE_STYLE);
    addCellRow(4 * h, 103, g_strInitGlobalSettings, TITLE_STYLE, VALUE_STYLE);
    addCellRow(5 * h, 104, g_strInitRemoteAccess, TITLE_STYLE, VALUE_STYLE);
    addCellRow(6 * h, 105, g_strInitAdvSave, TITLE_STYLE, VALUE_STYLE);
    addCellRow(8 * h, 106, g_strInitManPort, TITLE_STYLE, VALUE_STYLE);
    int y = 9 * h;
#define KESTA_STORE_PAGE_FEATURE(Name)                            \
    {                                                             \
        int next = y;                                             \
        onCreateChild_##Name(y, &next, TITLE_STYLE, VALUE_STYLE); \
        y = next;                                                 \
    }
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE
    return CKestaStorePage_initload::onCreateChild();
}

int CKestaInitPage::onInitCells()
{
    if (!g_pKestaClient)
        return 0;
    const int first = CKestaClient::getAppIndex() < 1;
    addStoreCell(102, g_pKestaClient->getStore_KestaAllProfNames(), m_szLastConfig, 0, 1, sizeof m_szLastConfig);
    if (CKestaProfile_Global_kestaclient* global = g_pKestaClient->getStore_GlobalSetting()) {
        const auto* record = static_cast<const stKesta_global_setting*>(global->getStoreBuffPtr());
        if (record && record->state != 0) {
            global->forceOBJValid(1);
            quorlog(quorAreaLine(STOREPAGE_DBGLEVEL, 0), "global setting magic_mark=0x%.8x, needn't load it again!",
                    record->state);
        } else {
            addStoreCell(103, global, nullptr, 0, 1, 0);
        }
    }
    if (first)
        addStoreCell(104, g_pKestaClient->getStore_RemoteAccessSetting(), nullptr, 0, 1, 0);
    addStoreCell(105, g_pKestaClient->getStore_AdvSaveSetting(), nullptr, 0, 1, 0);
    CKestaNetClient* man = g_pKestaClient->getNetClientOBJ(1002);
    if (man && first)
        addStoreCell(106, man->getStoreOBJ_NetSetup(), nullptr, 0, 1, 0);
#define KESTA_STORE_PAGE_FEATURE(Name) onInitCells_##Name();
#include "platform-ui/shell/pages/KestaStorePageFeatures.def"
#undef KESTA_STORE_PAGE_FEATURE
    return 0;
}

int CKestaInitPage::onAllLoaded()
{
    CKestaStorePage_initload::onAllLoaded();
    CKestaSetGlobalPage::applySettingToUIScheme(g_pKestaClient ? g_pKestaClient->getGlobalSetting() : nullptr);
    CKestaSetGlobalPage::syncSavedScreenNumber();
    onAllLoaded_ext1();
    return 1;
}
