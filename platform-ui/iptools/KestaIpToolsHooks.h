// What the IP tools pages call of the Bluetooth subsystem. Its issue defines
// these; until then the IP tools' stock source (KestaIpToolsStock.cpp) does.
#pragma once

// Copies the paired phone's address and dial-up channel into the port's
// dial-up setting and marks the profile modified. 0.
int KestaBTHUI_IPTools_applyPairToDialUpSetting(int port);
// Clears the Bluetooth client's re-dial flag. 0.
int KestaBTHUI_IPTools_clearBthReDialFlag();
