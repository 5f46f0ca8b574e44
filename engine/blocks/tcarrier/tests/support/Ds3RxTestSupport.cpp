#include "engine/blocks/tcarrier/tests/support/Ds3RxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/Parameter.h"

namespace ds3rxtest {

CDs3RxEngine::CDs3RxEngine(int instances) : CERxEngine(instances, {BLOCK_OF(Ds3Rx)}) {}

bool CDs3RxEngine::Ds3Line(int32_t framing)
{
    using namespace blocktest::values;
    return ReceivePdh(HI_45M, LO_45M) && Write([framing] { ppParamRx45MFraming[0]->Write(framing, 0); });
}

bool CDs3RxEngine::SignalPresent()
{
    return Poke(kLevel, 1000, 2);
}

}  // namespace ds3rxtest
