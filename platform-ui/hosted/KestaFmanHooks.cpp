// The result manager's hooks of the platform frame.
#include "platform-ui/hosted/KestaHostedHooks.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"

CMainPage* CKestaMainFrame::allocMainPage_fman(int pageId, void* data)
{
    return kestaFmanAllocPage(pageId, data);
}

int CKestaMainFrame::onCommand_fman(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

int CKestaMainFrame::onMenuEntry_fman(int)
{
    return 0;
}
