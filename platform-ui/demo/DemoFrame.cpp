#include "platform-ui/demo/DemoFrame.h"

#include "client/KestaClient.h"
#include "gui/framework/CMainPage.h"
#include "platform-ui/demo/DemoChassisPages.h"
#include "platform-ui/pcap/KestaPacketCapturePage.h"
#include "platform-ui/wsa/KestaWSA.h"

namespace {

class CDemoClient : public CKestaClient {
public:
    int onInitNetOBJs() override { return addNetClient(1002, 0); }
};

}  // namespace

CKestaClient* CDemoFrame::allocClientOBJ()
{
    return new CDemoClient;
}

CMainPage* CDemoFrame::allocMainPage(int pageId, void* params)
{
    if (CMainPage* page = allocDemoChassisPage(pageId, CKestaClient::getAppIndex()))
        return page;
    // The packet capture page until the frame's capture hook makes it.
    if (pageId == CKestaPacketCapturePage::PAGE_ID)
        return new CKestaPacketCapturePage("packet capture", 1002);
    // Until the extension tools' hooks make it.
    if (pageId == CKestaWSA::PAGE_ID)
        return new CKestaWSA();
    return CKestaMainFrame::allocMainPage(pageId, params);
}

int CDemoFrame::onMaintain(int reason)
{
    const int ret = CKestaMainFrame::onMaintain(reason);
    CMainPage* current = getMainPage(0);
    // Without a module no report asks for the analyser's second: the demo does.
    if (reason == 0 && current && current == getMainPage(CKestaWSA::PAGE_ID))
        postWndMessage(current, MSG_MAINTAIN, 0, 0);
    if (m_iStartPage > 0 && current && !isShuttingDown()) {
        for (int home = PAGE_HOME; home <= PAGE_HOME + 4; ++home) {
            if (getMainPage(home) == current) {
                // Once only: the page may be closed back to home.
                const int page = m_iStartPage;
                m_iStartPage = 0;
                gotoPage(page, nullptr, 0, 1, 0, 0);
                break;
            }
        }
    }
    return ret;
}
