// The stock answers of the hooks the IP tools pages leave to the Bluetooth
// and data-card subsystems: no Bluetooth pairing, no data card, no dial-up
// tabs, and the data card's dial-up scripts through its client. Each
// subsystem's own source replaces its lines here when it is built (the VoIP
// hooks are platform-ui/voip's).
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"

#include <cstdio>

// ---- Bluetooth ----

int KestaBTHUI_IPTools_applyPairToDialUpSetting(int)
{
    return 0;
}

int KestaBTHUI_IPTools_clearBthReDialFlag()
{
    return 0;
}

int KestaMiscIpTools_isAbleBluetoothDialUp(char* reason)
{
    if (reason)
        std::snprintf(reason, KESTA_IPTOOLS_REASON_SIZE, "%s", "Bluetooth Not Paired!");
    return 0;
}

CKestaIpTools_Base* KestaMiscIpTools_allocBluetoothDialUpTab(int)
{
    return nullptr;
}

CTabControl* KestaMiscIpTools_allocBluetoothPortUI(int)
{
    return nullptr;
}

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
