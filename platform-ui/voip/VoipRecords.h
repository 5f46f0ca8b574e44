// The VoIP daemon's ring records (VoipRings.def) as wire images, and the
// codes of its commands and of the engine's messages to its tab.
#pragma once

#include "store/features/FeatureBlocks.h"

#define RECORD_FILE "platform-ui/voip/VoipRings.def"
#include "store/records/RecordStructs.inc"

enum EVoipCommand {
#define VOIP_COMMAND(name, code) eVoipCmd##name = (code),
#include "platform-ui/voip/VoipCommands.def"
#undef VOIP_COMMAND
};

enum EVoipMessage {
#define VOIP_MESSAGE(name, code) eVoipMsg##name = (code),
#include "platform-ui/voip/VoipMessages.def"
#undef VOIP_MESSAGE
};

// The window message that carries a code to the tab's onSpecialData1.
constexpr int VOIP_MAIN_MESSAGE = 0xEFC1;

// Test modes (eVOIPTYPE) and codecs (eVoipCodec).
enum eVOIPTYPE { eVoipIpPhone = 0, eVoipClient = 1, eVoipServer = 2, eVoipCheck = 3, eVoipHadrel = 4 };
enum eVoipCodec { eVoipG711U = 0, eVoipG711A = 1, eVoipG723 = 2, eVoipG729 = 3 };

// Status codes that the engine and the manager act on (eVOIP_STATUS).
enum eVOIP_STATUS {
    eVoipWaitClient = 1,
    eVoipRxResults = 5,
    eVoipMeasuringDone = 7,
    eVoipServerFailed = 10,
    eVoipAbortedByServer = 11,
    eVoipAbortedByUser = 12,
    eVoipTestComplete = 13,
    eVoipNetworkDown = 14,
    eVoipServerBusy = 15,
};

// Unit types of the phone mode.
enum EVoipRetType {
    eRetVoip = 1,
    eRetRegStatus = 2,
    eRetCallStatus = 3,
    eRetInComingCall = 4,
    eRetUnregFinished = 5,
    eRetHeadPhoneOK = 6,
    eRetHeadPhoneError = 7,
};
