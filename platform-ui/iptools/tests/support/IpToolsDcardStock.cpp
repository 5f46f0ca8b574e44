// The IP tools' own tests run without the data card: port 1005 is refused
// with its reason, no data-card tab is made and no scripts are written.
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"

#include <cstdio>

int CKestaIpToolsPage::connectNetPrep_ext1()
{
    return 0;
}

int CKestaMiscIpToolsPage::onCreatePrepare_ext1()
{
    return 0;
}

int KestaMiscIpTools_isAbleDatacardDialUp(char* reason, size_t size)
{
    if (reason)
        std::snprintf(reason, size, "%s", "No Datacard Device Detected!");
    return 0;
}

CKestaIpTools_Base* KestaMiscIpTools_allocDatacardDialUpTab(int)
{
    return nullptr;
}

CTabControl* KestaMiscIpTools_allocDatacardPortUI(int)
{
    return nullptr;
}
