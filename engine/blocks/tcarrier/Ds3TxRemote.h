// The remote objects of the 45 Mbit/s transmit half (Ds3TxRemote.def): the
// line level's pair, which covers the generic transmitter's objects under
// the same numbers while this block stands.
#pragma once

class CRemoteEnumCommand;
class CRemoteEnumQuery;

#define SLOT_TABLE "engine/blocks/tcarrier/Ds3TxRemote.def"
#define SLOT_ROWS "engine/blocks/kit/RemoteRows.inc"
#define SLOT_INTERNAL
#include "engine/blocks/kit/SlotDeclarations.inc"
