#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace ds3rxtest {

CDs3RxEngine::CDs3RxEngine(int instances)
    : CHPathRxEngine(instances, {BLOCK_OF(LPathRx), BLOCK_OF(E4Rx), BLOCK_OF(E3Rx), BLOCK_OF(E2Rx), BLOCK_OF(Ds3Rx)})
{
}

bool CDs3RxEngine::ReceivePdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}

bool CDs3RxEngine::Ds3Line(int32_t framing)
{
    using namespace blocktest::values;
    return ReceivePdh(HI_45M, LO_45M) && Write([framing] { ppParamRx45MFraming[0]->Write(framing, 0); });
}

bool CDs3RxEngine::Controls(std::initializer_list<std::string> lines)
{
    bool ok = true;
    for (const std::string& line : lines)
        ok = Control(line) == "ok" && ok;
    return ok;
}

bool CDs3RxEngine::Poke(uint16_t address, uint32_t value, int bytes)
{
    std::string line = "poke " + std::to_string(address);
    for (int b = 0; b < bytes; ++b)
        line += " " + std::to_string((value >> (8 * b)) & 0xFF);
    return Control(line) == "ok";
}

bool CDs3RxEngine::SignalPresent()
{
    return Poke(kLevel, 1000, 2);
}

namespace {

void Fire(CBoolStatusEvent** event, blocktest::CBlockEngine& engine)
{
    event[0]->FireEvent();
    engine.RunEvents();
}

}  // namespace

void CDs3RxEngine::StartJitter()
{
    Fire(ppJitterMeasStatusTrigStart, Generic());
}

void CDs3RxEngine::StartPulse()
{
    Fire(ppPulseStatusTrigStart, Generic());
}

}  // namespace ds3rxtest
