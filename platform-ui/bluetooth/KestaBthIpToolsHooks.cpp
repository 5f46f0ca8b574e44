// The Bluetooth feature's answers to the IP tools page's hooks of the dial-up
// port 1004: whether the port may be chosen, its two set-up tabs, the copy of
// the pairing into its setting and the end of the automatic re-dial.
#include "client/KestaClientOBJ_Bluetooth.h"
#include "client/KestaResultOBJ_BTHList.h"
#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"
#include "platform-ui/bluetooth/KestaDialUp_BTHSetup.h"
#include "platform-ui/iptools/KestaIpToolsHooks.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>
#include <new>

int KestaBTHUI_IPTools_applyPairToDialUpSetting(int port)
{
    CKestaBlueTooth_Base::applyPairToDialUpSetting(port);
    return 0;
}

int KestaBTHUI_IPTools_clearBthReDialFlag()
{
    if (CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient())
        client->markFlagNetReDial(0, nullptr);
    return 0;
}

int KestaMiscIpTools_isAbleBluetoothDialUp(char* reason, size_t size)
{
    CKestaClientOBJ_Bluetooth* client = CKestaBlueTooth_Base::bthClient();
    CKestaResultOBJ_BTHPair* pair = client ? client->getPairRetOBJ() : nullptr;
    const char* refused = nullptr;
    if (!pair || !pair->isDevPaired())
        refused = "Bluetooth Not Paired!";
    else if (!CKestaBlueTooth_Base::isWithDialUpSrv(1004))
        refused = "Bluetooth Dialup Service not available on the Paired device!";
    if (!refused)
        return 1;
    if (reason)
        std::snprintf(reason, size, "%s", refused);
    return 0;
}

CKestaIpTools_Base* KestaMiscIpTools_allocBluetoothDialUpTab(int port)
{
    return new (std::nothrow) CKestaDialUpNet_BTHSetup("Bluetooth dialup setup", port);
}

CTabControl* KestaMiscIpTools_allocBluetoothPortUI(int port)
{
    return new (std::nothrow) CKestaDialUpPort_BTHSetup(g_strBthPort, port);
}
