// The page's own tests run without the VoIP tester: no VoIP tab or tools,
// and no engine looked for.
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIptlBox.h"

CKestaIpTools_Base* CKestaIpToolsPage::allocSubTab_voip(int)
{
    return nullptr;
}

int CKestaIpToolsPage::onCommand_voip(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

int CKestaIpToolsPage::isVoipEngineRunning()
{
    return 0;
}

int CKestaIptlBox::createTools_voip(int)
{
    return 0;
}

int CKestaIptlBox::resetContent_voip(int)
{
    return 0;
}
