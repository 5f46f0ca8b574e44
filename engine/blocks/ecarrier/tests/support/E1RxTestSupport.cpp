#include "engine/blocks/ecarrier/tests/support/E1RxTestSupport.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"

namespace e1rxtest {

CE1RxEngine::CE1RxEngine(int instances) : CERxEngine(instances, {BLOCK_OF(E1Rx)}) {}

bool CE1RxEngine::ReceiveE1(int32_t framing, int32_t low, bool balanced)
{
    // Balance and framing go in a second transaction, run only once the line is accepted.
    return ReceivePdh(blocktest::values::HI_2M, low) && Write([&] {
               ppParamRxPdhBalanced[0]->Write(balanced, 0);
               ppParamRx2MFraming[0]->Write(framing, 0);
           });
}

std::vector<int> CE1RxEngine::TimeslotWrites(uint64_t mark)
{
    return WritesAt(mark, kTimeslots);
}

std::string CE1RxEngine::Cells()
{
    Generic().Mark();
    const std::string answer = Control("cells " + std::to_string(kTimeslots) + " 32");
    // A refusal comes back whole, so a failed comparison shows its text.
    return answer.rfind("ok ", 0) == 0 ? answer.substr(3) : answer;
}

}  // namespace e1rxtest
