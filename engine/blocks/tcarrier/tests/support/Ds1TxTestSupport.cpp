#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"

#include <cstdio>
#include <sstream>

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"

namespace ds1txtest {

CDs1TxEngine::CDs1TxEngine(int instances)
    : CETxEngine(instances,
                 {BLOCK_OF(Ds3Rx), BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx), BLOCK_OF(Ds1Rx), BLOCK_OF(Ds1Tx)})
{
}

bool CDs1TxEngine::Ds1Line(int32_t framing)
{
    using namespace blocktest::values;
    return TransmitPdh(HI_1M5, LO_1M5) && Write([framing] { ppParamTx1M5Framing[0]->Write(framing, 0); });
}

std::vector<std::pair<double, int>> CDs1TxEngine::TimedBytes(uint64_t mark, uint16_t address)
{
    Generic().Mark();
    std::vector<std::pair<double, int>> writes;
    std::istringstream log(Generic().Server().Control("log times " + std::to_string(mark)));
    char pattern[16];
    std::snprintf(pattern, sizeof pattern, "0x%04X <- ", address);
    for (std::string line; std::getline(log, line);) {
        const size_t at = line.find(pattern);
        const size_t plus = line.find(" +");
        if (at != std::string::npos && plus != std::string::npos)
            writes.emplace_back(std::stod(line.substr(plus + 2)), std::stoi(line.substr(at + 10), nullptr, 16));
    }
    return writes;
}

std::string CellsOf(uint64_t word, int count)
{
    std::string cells;
    for (int k = 0; k < count; ++k)
        cells += (word >> k) & 1u ? "1" : "0";
    return cells;
}

}  // namespace ds1txtest
