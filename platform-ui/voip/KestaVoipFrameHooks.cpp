// The VoIP tester's page hook of the platform frame: the trace view page.
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/voip/KestaIpTools_VoIPTraceViewPage.h"

CMainPage* CKestaMainFrame::allocMainPage_voip(int pageId, void* param)
{
    return kestaVoipAllocPage(pageId, param);
}
