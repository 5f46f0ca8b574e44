#include "platform-ui/wifi/KestaWiFiShell.h"

#include "base/qolog.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient_wifi.h"
#include "gui/framework/CMainFrame.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/shell/pages/KestaPlatformPages.h"
#include "platform-ui/shell/pages/KestaStorePage_tmpl.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"
#include "platform-ui/wifi/KestaWifiDevInfoIcon.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/strtable/QuorStrTable.h"

#include <new>

namespace {

constexpr unsigned int kIconClicked = 4;
constexpr int kCell = 402;

CKestaNetClient_wifi* wifi()
{
    return g_pKestaClient
               ? dynamic_cast<CKestaNetClient_wifi*>(g_pKestaClient->getNetClientOBJ(CKestaWiFiWizPage::PORT_ID))
               : nullptr;
}

CMainPage* wifiWizPage(const kestapages::SCall&)
{
    return new (std::nothrow) CKestaWiFiWizPage("wifi wiz", CKestaWiFiWizPage::PORT_ID);
}

const kestapages::SRow kPages[] = {
#include "platform-ui/wifi/KestaWiFiPages.def"
};

}  // namespace

CMainPage* kestaWiFiAllocPage(int pageId)
{
    return kestapages::make(kPages, kestapages::SCall{pageId, nullptr, 0, 0}, 2);
}

int kestaWiFiOnCommand(CMainFrame* frame, unsigned int id, unsigned int code)
{
    if (id != CKestaWifiDevInfoIcon::ID || code != kIconClicked)
        return 0;
    if (frame && frame->getMainPage(CKestaWiFiWizPage::PAGE_ID))
        CKestaWiFiWizPage::modalWiFiWizInfo();
    else
        CKestaWiFiWizPage::gotoWiFiWizPage();
    return 0;
}

CWnd* kestaWiFiAllocIcon(int id)
{
    return id == CKestaWifiDevInfoIcon::ID ? new (std::nothrow) CKestaWifiDevInfoIcon(nullptr) : nullptr;
}

int kestaWiFiTopIcons(int type, int, int* ids)
{
    if (type != 20000 && type != 20211)
        return 0;
    if (ids)
        ids[0] = CKestaWifiDevInfoIcon::ID;
    return 1;
}

int kestaWiFiStoreRow(CKestaStorePage_tmpl* page, int y, int* nextY, DWORD labelStyle, DWORD valueStyle)
{
    const int row = y + g_stUIScheme.rowHeight;
    if (page)
        page->addCellRow(row, kCell, g_strWiFiPortIpSettings, labelStyle, valueStyle);
    if (nextY)
        *nextY = row;
    return 0;
}

int kestaWiFiStoreCell(CKestaStorePage_tmpl* page, int save)
{
    CKestaNetClient_wifi* client = wifi();
    if (!page || CKestaClient::getAppIndex() > 0 || !client)
        return 0;
    CKestaProfile_NetSetup* profile = client->getStoreOBJ_NetSetup();
    if (!profile)
        return 0;
    if (save) {
        profile->forceOBJModified(1);
        page->addStoreCell(kCell, profile, nullptr, 1, 0, 0);
        quorlog(2, "Should save WiFi network settings.");
    } else {
        page->addStoreCell(kCell, profile, nullptr, 0, 1, 0);
        quorlog(2, "Should load WiFi network settings.");
    }
    return 0;
}
