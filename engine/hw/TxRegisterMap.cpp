// The transmit map's arrays and table, and its construction.
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterMapBuild.h"

#define REGISTER_MAP_TABLE "engine/hw/TxRegisterMap.def"
#include "engine/hw/RegisterMapTable.inc"
#undef REGISTER_MAP_TABLE

namespace {

// "DTX2" carries the receive areas' tag.
constexpr CAreaDesc kTxAreas[2] = {{0x0000, 0x4000, "DTX", "TTTTTT"}, {0x8000, 0x4000, "DTX2", "RRRRRR"}};

// Voice data is written sample by sample; printing each would drown the rest.
constexpr uint32_t kTxDebugIgnore[] = {0xD32};  // ppPortTxIsdnVoiceData

}  // namespace

void PortsTxCtor(int count)
{
    BuildMap(ppUsbAreaTx, kTxAreas, kMapRows, kMapRowCount, kTxDebugIgnore,
             sizeof kTxDebugIgnore / sizeof kTxDebugIgnore[0], count);
}

void PortsTxDtor()
{
    DeleteMap(ppUsbAreaTx, kMapRows, kMapRowCount);
}
