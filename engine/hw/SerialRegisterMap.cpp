// The serial map's arrays and table, and its construction.
#include "engine/hw/RegisterMap.h"
#include "engine/hw/RegisterMapBuild.h"
#include "engine/hw/SerialArea.h"

#define REGISTER_MAP_TABLE "engine/hw/SerialRegisterMap.def"
#include "engine/hw/RegisterMapTable.inc"
#undef REGISTER_MAP_TABLE

namespace {

constexpr CAreaDesc kSerialAreas[2] = {{0x0030, 6, "SERIAL", "SSSSSS"}, {0x8030, 6, "SERIAL2", "SSSSSS"}};

}  // namespace

void SerialPortsCtor(int count)
{
    BuildMap(ppUsbAreaSerial, kSerialAreas, kMapRows, kMapRowCount, nullptr, 0, count);
}

void SerialPortsDtor()
{
    DeleteMap(ppUsbAreaSerial, kMapRows, kMapRowCount);
}
