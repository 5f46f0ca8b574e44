// The receive map's arrays and table, and its construction.
#include "engine/hw/DirectArea.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterMapBuild.h"

#define REGISTER_MAP_TABLE "engine/hw/RxRegisterMap.def"
#include "engine/hw/RegisterMapTable.inc"
#undef REGISTER_MAP_TABLE

namespace {

constexpr CAreaDesc kRxAreas[2] = {{0x4000, 0x4000, "DRX", "RRRRRR"}, {0xC000, 0x4000, "DRX2", "RRRRRR"}};

// The address registers of the capture and trace buffers, written before every
// byte read: printing each would drown the rest.
constexpr uint32_t kRxDebugIgnore[] = {
    0x201,  // ppPortRxStm16SohAddr
    0x204,  // ppPortRxStm16TraceAddr
    0x301,  // ppPortRxStm4SohAddr
    0x401,  // ppPortRxStm1SohAddr
    0xC02,  // ppPortRxIsdnSampleAddr
    0xC22,  // ppPortRx1M5TsAddr
    0xC32,  // ppPortRx2MTsAddr
    0xE01,  // ppPortRxOtu1OhAddr
    0xE03,  // ppPortRxOtu1TraceAddr
    0xE06,  // ppPortRxOtu1FtflAddr
};

}  // namespace

void PortsRxCtor(int count)
{
    BuildMap(ppUsbAreaRx, kRxAreas, kMapRows, kMapRowCount, kRxDebugIgnore,
             sizeof kRxDebugIgnore / sizeof kRxDebugIgnore[0], count);
}

void PortsRxDtor()
{
    DeleteMap(ppUsbAreaRx, kMapRows, kMapRowCount);
}
