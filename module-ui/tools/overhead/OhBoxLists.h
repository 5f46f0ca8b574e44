// The item lists of the decoding boxes' editable rows (id = the field's
// code) and the decoders of their static rows. The lists take their texts
// from the decoding tables, and from the string table where those name a
// slot, the first time a box is built (fillLists).
#pragma once

#include "gui/framework/UIFramework.h"

namespace ohbox {

extern _QUORCTRL_COMBOBOXITEM pC2SdhInfo[21], pC2SonetInfo[49], pV5MessageInfo[8];
extern _QUORCTRL_COMBOBOXITEM pK1LinRequestInfo[16], pK1RingRequestInfo[16];
extern _QUORCTRL_COMBOBOXITEM pK2LinModeSdhInfo[8], pK2LinModeSonetInfo[8], pK2RingModeSdhInfo[8],
    pK2RingModeSonetInfo[8];
extern _QUORCTRL_COMBOBOXITEM pK2LinPathInfo[2], pK2RingPathInfo[2];
extern _QUORCTRL_COMBOBOXITEM pS1SdhInfo[16], pS1SonetInfo[16];

void fillLists();

// The port's naming and APS decoding as they are now.
bool sonetMode(int port);
bool ringDecode(int port);

// Decoders of the static decoded rows: (port, field code) -> text.
const char* c2Decoder(int port, int code);
const char* v5Decoder(int port, int code);
const char* k1Decoder(int port, int code);
const char* k2PathDecoder(int port, int code);
const char* k2StatusDecoder(int port, int code);
const char* s1Decoder(int port, int code);
// A channel number: "NULL" for 0, else the number.
const char* channelDecoder(int port, int code);

}  // namespace ohbox
