// The stock answers of the hooks the IP tools pages leave to the data-card
// subsystem: no data card, no dial-up tabs, and the data card's dial-up
// scripts through its client. Its own source replaces these lines when it is
// built (the VoIP hooks are platform-ui/voip's, the Bluetooth hooks
// platform-ui/bluetooth's KestaBthIpToolsHooks.cpp).
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"

#include <cstdio>

// ---- data card ----

int CKestaIpToolsPage::connectNetPrep_ext1()
{
    if (m_iPortID != 1005 || !g_pKestaClient)
        return 0;
    if (auto* card = dynamic_cast<CKestaClientOBJ_DataGPS*>(g_pKestaClient->getDataGPSClientOBJ()))
        card->genDialUpScripts(m_iPortID);
    return 0;
}

int CKestaMiscIpToolsPage::onCreatePrepare_ext1()
{
    return 0;
}

int KestaMiscIpTools_isAbleDatacardDialUp(char* reason)
{
    if (reason)
        std::snprintf(reason, KESTA_IPTOOLS_REASON_SIZE, "%s", "No Datacard Device Detected!");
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
