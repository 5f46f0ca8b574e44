// The stock answers of the hooks the IP tools pages leave to the Bluetooth
// subsystem: no Bluetooth pairing and no dial-up tabs. Its own source
// replaces these lines when it is built (the VoIP hooks are platform-ui/voip's,
// the data card's platform-ui/datacard's).
#include "platform-ui/iptools/KestaIpToolsHooks.h"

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
