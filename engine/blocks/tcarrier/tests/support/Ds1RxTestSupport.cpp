#include "engine/blocks/tcarrier/tests/support/Ds1RxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/core/Parameter.h"

namespace ds1rxtest {

CDs1RxEngine::CDs1RxEngine(int instances) : CERxEngine(instances, {BLOCK_OF(Ds3Rx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds1Rx)})
{
}

bool CDs1RxEngine::Ds1Line(int32_t framing)
{
    using namespace blocktest::values;
    return ReceivePdh(HI_1M5, LO_1M5) && Write([framing] { ppParamRx1M5Framing[0]->Write(framing, 0); });
}

bool CDs1RxEngine::SignalPresent()
{
    // The DS1 line's level, the DS3 line's for a DS1 taken out of it, and a
    // nominal clock.
    return Poke(kLevel, 1000, 2) && Poke(kRx + 0x028, 1000, 2) &&
           Control("script add " + std::to_string(kFreq) + " 4 " + std::to_string(kDs1PerTick)) == "ok";
}

}  // namespace ds1rxtest
