// The packet capture tools' hooks of the platform frame.
#include "platform-ui/hosted/KestaHostedHooks.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

CMainPage* CKestaMainFrame::allocMainPage_netpcap(int pageId, void* data)
{
    return kestaNetpcapAllocPage(pageId, data);
}

int CKestaMainFrame::onCommand_netpcap(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

int CKestaMainFrame::onMenuEntry_netpcap(int message)
{
    return kestaNetpcapMenuEntry(this, message);
}
