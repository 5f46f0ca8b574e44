// What the IP tools pages and their setup tabs call of the Bluetooth and
// data-card subsystems, defined in platform-ui/bluetooth and
// platform-ui/datacard.
#pragma once

#include <cstddef>

class CKestaIpTools_Base;
class CTabControl;

// The caller's buffer for a refused port's reason holds this many characters.
constexpr int KESTA_IPTOOLS_REASON_SIZE = 512;

// Copies the paired phone's address and dial-up channel into the port's
// dial-up setting and marks the profile modified. 0.
int KestaBTHUI_IPTools_applyPairToDialUpSetting(int port);
// Clears the Bluetooth client's re-dial flag. 0.
int KestaBTHUI_IPTools_clearBthReDialFlag();

// The misc page's setup tabs on the dial-up ports: the Bluetooth port 1004
// and the data-card port 1005. The isAble questions answer 1 when the port
// may be chosen, else 0 with the reason copied into `reason` (when given,
// KESTA_IPTOOLS_REASON_SIZE characters); the makers give the port's dial-up
// network setup tab and port setup tab, or null.
int KestaMiscIpTools_isAbleBluetoothDialUp(char* reason, size_t size);
CKestaIpTools_Base* KestaMiscIpTools_allocBluetoothDialUpTab(int port);
CTabControl* KestaMiscIpTools_allocBluetoothPortUI(int port);
int KestaMiscIpTools_isAbleDatacardDialUp(char* reason, size_t size);
CKestaIpTools_Base* KestaMiscIpTools_allocDatacardDialUpTab(int port);
CTabControl* KestaMiscIpTools_allocDatacardPortUI(int port);
