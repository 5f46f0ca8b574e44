// The stock answers of the hooks the IP tools pages leave to the VoIP,
// Bluetooth and data-card subsystems: no VoIP tab or buttons, no Bluetooth
// pairing, and the data card's dial-up scripts through its client. Each
// subsystem's own source replaces its lines here when it is built.
#include "client/KestaClient.h"
#include "client/KestaClientOBJ_DataGPS.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "platform-ui/iptools/KestaIpToolsPage.h"
#include "platform-ui/iptools/KestaIptlBox.h"

// ---- VoIP ----

CKestaIpTools_Base* CKestaIpToolsPage::allocSubTab_voip(int)
{
    return nullptr;
}

int CKestaIpToolsPage::onCommand_voip(unsigned int, unsigned int, CWnd*)
{
    return 0;
}

// No engine is looked for: nothing runs that would need ending.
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

// ---- Bluetooth ----

int KestaBTHUI_IPTools_applyPairToDialUpSetting(int)
{
    return 0;
}

int KestaBTHUI_IPTools_clearBthReDialFlag()
{
    return 0;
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
