// What the IP tools pages ask of the data card on port 1005: may the page
// switch to the port, its two set-up tabs, and the dial-up scripts written
// before every connect.
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "platform-ui/datacard/KestaDialUpNet_DCardSetup.h"
#include "platform-ui/datacard/KestaDialUpPort_DCardSetup.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"

#include <cstdio>

namespace {

CKestaClientOBJ_DataGPS* dataCardClient()
{
    return g_pKestaClient ? dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ()) : nullptr;
}

}  // namespace

// Without the client nothing is written and the connect uses what exists.
int CKestaIpToolsPage::connectNetPrep_ext1()
{
    if (m_iPortID != 1005)
        return 0;
    if (CKestaClientOBJ_DataGPS* card = dataCardClient())
        card->genDialUpScripts(m_iPortID);
    return 0;
}

int CKestaMiscIpToolsPage::onCreatePrepare_ext1()
{
    return 0;
}

int KestaMiscIpTools_isAbleDatacardDialUp(char* reason, size_t size)
{
    const CKestaClientOBJ_DataGPS* card = dataCardClient();
    if (card && card->isDatacardExist())
        return 1;
    if (reason)
        std::snprintf(reason, size, "%s", "No Datacard Device Detected!");
    return 0;
}

CKestaIpTools_Base* KestaMiscIpTools_allocDatacardDialUpTab(int port)
{
    return new CKestaDialUpNet_DCardSetup("Datacard dialup setup", port);
}

CTabControl* KestaMiscIpTools_allocDatacardPortUI(int port)
{
    return new CKestaDialUpPort_DCardSetup("Datacard Port", port);
}
