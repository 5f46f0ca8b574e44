// The WiFi feature's page hook of the platform shell.
#include "base/qolog.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/wifi/KestaWiFiWizPage.h"

CMainPage* CKestaMainFrame::allocMainPage_wifi(int pageId, void*)
{
    if (pageId != CKestaWiFiWizPage::PAGE_ID)
        return nullptr;
    quorlog(2, "goto wifiwiz page...");
    return new CKestaWiFiWizPage("wifi wiz", CKestaWiFiWizPage::PORT_ID);
}
