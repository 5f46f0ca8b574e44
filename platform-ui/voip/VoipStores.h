// The VoIP sub-client's setup and result records that the engine and the
// manager fill and read; null for a missing object or one of another class.
#pragma once

#include "store/features/FeatureBlocks.h"

class CKestaNetTestClient_voip;

struct SVoipStores {
    stIPC_VOIP_Setup* checkSetup = nullptr;
    stIPC_VOIP_Setup* clientSetup = nullptr;
    stIPC_VOIP_Setup* hadrelSetup = nullptr;
    stIPC_VOIP_PhoneSetup* ipphoneSetup = nullptr;
    stIPC_VOIP_Result* checkResult = nullptr;
    stIPC_VOIP_Result* clientResult = nullptr;
    stIPC_VOIP_Result* hadrelResult = nullptr;
    stIPC_VOIP_Result* serverResult = nullptr;
    stIPC_VOIP_PhoneResult* ipphoneResult = nullptr;
};
SVoipStores voipStoresOf(CKestaNetTestClient_voip* client);
