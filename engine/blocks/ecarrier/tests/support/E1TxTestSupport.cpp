#include "engine/blocks/ecarrier/tests/support/E1TxTestSupport.h"

#include "engine/blocks/ecarrier/E1TxParams.h"
#include "engine/core/Parameter.h"

namespace e1txtest {

CE1TxEngine::CE1TxEngine(int instances) : CETxEngine(instances, {BLOCK_OF(E1Rx), BLOCK_OF(E1Tx)}) {}

bool CE1TxEngine::TransmitE1(int32_t framing, int32_t low)
{
    return TransmitPdh(blocktest::values::HI_2M, low) && Write([framing] { ppParamTx2MFraming[0]->Write(framing, 0); });
}

std::vector<int> CE1TxEngine::Bytes(uint64_t mark, uint16_t address)
{
    std::vector<int> bytes;
    for (const std::string& w : Generic().Writes(mark, {address}))
        bytes.push_back(static_cast<int>(std::stoul(w.substr(7), nullptr, 16)));
    return bytes;
}

std::string CE1TxEngine::Cells(uint16_t address, int count)
{
    Generic().Mark();
    const std::string answer = Control("cells " + std::to_string(address) + " " + std::to_string(count));
    if (answer.rfind("ok ", 0) != 0)
        return answer;
    std::string cells;
    for (char c : answer.substr(3))
        if (c != ' ')
            cells += c;
    return cells;
}

}  // namespace e1txtest
