#include "engine/blocks/tcarrier/tests/support/Ds1EmulTestSupport.h"

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppTriggerManager.h"

namespace ds1emultest {

const std::string kOwnCells = std::string(24, '1') + "0";
const std::string kAisCells = std::string(25, '1');

bool CEmulEngine::Ready()
{
    using namespace blocktest::values;
    return IsReady() && ReceivePdh(HI_1M5, LO_1M5) && Ds1Line(DS1_ESF) &&
           Write([] { ppParamRx1M5Framing[0]->Write(DS1_ESF, 0); }) && Signal(true) &&
           Write([] { ppParamRx1M5LoopEmulationOn[0]->Write(true, 0); });
}

bool CEmulEngine::Signal(bool present)
{
    return Poke(kLevel, present ? 1000 : 0, 2) && Control("script add " + std::to_string(kFreq) + " 4 154400") == "ok";
}

bool CEmulEngine::Inband(const std::string& bits)
{
    return Control("ds1 0 inband " + bits) == "ok";
}

bool CEmulEngine::DataLink(uint8_t bits)
{
    return Poke(kEmulStatus, bits);
}

void CEmulEngine::Fire(CBoolStatusEvent** event)
{
    event[0]->FireEvent();
    Generic().RunEvents();
}

void CEmulEngine::Start()
{
    Fire(ppWexaEmulationStatusTrigStart);
}

void CEmulEngine::Stop()
{
    Fire(ppWexaEmulationStatusTrigStop);
}

int CEmulEngine::Loop()
{
    return Written(ds1txtest::kLoopback) & 0x03;
}

std::string CEmulEngine::TsCells()
{
    return Cells(ds1txtest::kTs, 25);
}

}  // namespace ds1emultest
