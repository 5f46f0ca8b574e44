// The stand-in's hardware tick with and without the loop cable: every row
// of the loop for both sets, one set on STM-16 and the other on OTU-1, once
// with the line standing and once with every transmit memory changing each
// tick, and the same over PDH lines. The stand-in runs beside the engine,
// so none of this is in the engine's own pass figures.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/ModuleRegisters.h"

namespace {

using usbsim::CLoopMode;
using usbsim::CModuleModel;

void write(CModuleModel& m, uint16_t address, uint8_t value)
{
    m.Write(address, value, nullptr);
}

// Set 0 sends and takes STM-16, set 1 OTU-1, both lasers on.
void lines(CModuleModel& m)
{
    const uint8_t modes[] = {0x60, 0x61};
    for (int set = 0; set < 2; ++set) {
        write(m, usbsim::transmitAddress(set, 0x101), modes[set]);
        write(m, usbsim::transmitAddress(set, 0x002), 0x00);
        write(m, usbsim::receiveAddress(set, 0x001), modes[set]);
    }
}

// Set 0 sends and takes a CRC-4 E1, set 1 a DS1 in a C-bit DS3, the
// electrical outputs on.
void pdhLines(CModuleModel& m)
{
    const uint8_t modes[] = {2, 9};
    for (int set = 0; set < 2; ++set) {
        write(m, usbsim::transmitAddress(set, 0x101), 0x00);
        write(m, usbsim::transmitAddress(set, 0x100), modes[set]);
        write(m, usbsim::transmitAddress(set, 0x001), 0x40);
        write(m, usbsim::receiveAddress(set, 0x001), 0x00);
        write(m, usbsim::receiveAddress(set, 0x000), modes[set]);
    }
    write(m, usbsim::transmitAddress(0, 0xD64), 0x01);
    write(m, usbsim::receiveAddress(0, 0xC31), 0x01);
    write(m, usbsim::transmitAddress(1, 0xDB1), 0x01);
    write(m, usbsim::receiveAddress(1, 0xD40), 0x01);
}

// One byte into each transmit memory of both sets.
void touchMemories(CModuleModel& m, uint8_t value)
{
    for (int set = 0; set < 2; ++set) {
        for (const usbsim::CLoopMemory& memory : usbsim::CLoopModel::Memories()) {
            write(m, usbsim::transmitAddress(set, memory.addressRegister), 3);
            if (memory.addressBytes == 2)
                write(m, usbsim::transmitAddress(set, static_cast<uint16_t>(memory.addressRegister + 1)), 0);
            write(m, usbsim::transmitAddress(set, memory.dataRegister), value);
        }
    }
}

void BM_Tick(benchmark::State& state)
{
    CModuleModel m;
    const bool pdh = state.range(2) != 0;
    if (pdh)
        pdhLines(m);
    else
        lines(m);
    CLoopMode mode;
    if (state.range(0) != 0)
        mode.from = {{0, 1}};
    m.SetLoop(mode);
    const bool changing = state.range(1) != 0;
    uint8_t value = 0;
    for (auto _ : state) {
        if (changing)
            touchMemories(m, ++value);
        m.Tick(1);
    }
    state.SetLabel(std::string(state.range(0) ? "loop on" : "loop off") + (changing ? ", memories changing" : "") +
                   (pdh ? ", PDH lines" : ""));
}
BENCHMARK(BM_Tick)->Args({0, 0, 0})->Args({1, 0, 0})->Args({1, 1, 0})->Args({1, 0, 1})->Args({1, 1, 1});

}  // namespace
