#include "engine/blocks/tcarrier/tests/support/Ds1RxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace ds1rxtest {

CDs1RxEngine::CDs1RxEngine(int instances)
    : CHPathRxEngine(instances, {BLOCK_OF(LPathRx), BLOCK_OF(E4Rx), BLOCK_OF(E3Rx), BLOCK_OF(E2Rx), BLOCK_OF(Ds3Rx),
                                 BLOCK_OF(Ds2Rx), BLOCK_OF(Ds1Rx)})
{
}

bool CDs1RxEngine::ReceivePdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}

bool CDs1RxEngine::Ds1Line(int32_t framing)
{
    using namespace blocktest::values;
    return ReceivePdh(HI_1M5, LO_1M5) && Write([framing] { ppParamRx1M5Framing[0]->Write(framing, 0); });
}

bool CDs1RxEngine::Poke(uint16_t address, uint32_t value, int bytes)
{
    std::string line = "poke " + std::to_string(address);
    for (int b = 0; b < bytes; ++b)
        line += " " + std::to_string((value >> (8 * b)) & 0xFF);
    return Control(line) == "ok";
}

bool CDs1RxEngine::SignalPresent()
{
    // The DS1 line's level, the DS3 line's for a DS1 taken out of it, and a
    // nominal clock.
    return Poke(kLevel, 1000, 2) && Poke(kRx + 0x028, 1000, 2) &&
           Control("script add " + std::to_string(kFreq) + " 4 " + std::to_string(kDs1PerTick)) == "ok";
}

std::string CDs1RxEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

std::vector<int> CDs1RxEngine::WritesAt(uint64_t mark, uint16_t address)
{
    std::vector<int> bytes;
    for (const std::string& w : Generic().Writes(mark, {address}))
        bytes.push_back(static_cast<int>(std::stoul(w.substr(7), nullptr, 16)));
    return bytes;
}

namespace {

void Fire(CBoolStatusEvent** event, blocktest::CBlockEngine& engine)
{
    event[0]->FireEvent();
    engine.RunEvents();
}

}  // namespace

void CDs1RxEngine::StartJitter()
{
    Fire(ppJitterMeasStatusTrigStart, Generic());
}

void CDs1RxEngine::StartPulse()
{
    Fire(ppPulseStatusTrigStart, Generic());
}

}  // namespace ds1rxtest
