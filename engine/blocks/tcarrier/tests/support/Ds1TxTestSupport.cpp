#include "engine/blocks/tcarrier/tests/support/Ds1TxTestSupport.h"

#include <cstdio>
#include <sstream>

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/tcarrier/Ds1TxParams.h"
#include "engine/core/Parameter.h"

namespace ds1txtest {

CDs1TxEngine::CDs1TxEngine(int instances)
    : CHPathRxEngine(instances, {BLOCK_OF(GenTx), BLOCK_OF(LPathRx), BLOCK_OF(E4Rx), BLOCK_OF(E3Rx), BLOCK_OF(E2Rx),
                                 BLOCK_OF(Ds3Rx), BLOCK_OF(Ds3Tx), BLOCK_OF(Ds2Rx), BLOCK_OF(Ds2Tx), BLOCK_OF(Ds1Rx),
                                 BLOCK_OF(Ds1Tx)})
{
}

bool CDs1TxEngine::TransmitPdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(high, 0);
        ppParamTxPdhLoRate[0]->Write(low, 0);
    });
}

bool CDs1TxEngine::ReceivePdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::EL, 0);
        ppParamRxPdhHiRate[0]->Write(high, 0);
        ppParamRxPdhLoRate[0]->Write(low, 0);
    });
}

bool CDs1TxEngine::Ds1Line(int32_t framing)
{
    using namespace blocktest::values;
    return TransmitPdh(HI_1M5, LO_1M5) && Write([framing] { ppParamTx1M5Framing[0]->Write(framing, 0); });
}

std::string CDs1TxEngine::Refused(const std::function<void()>& writes)
{
    if (Write(writes))
        return "(accepted)";
    const std::vector<std::string> messages = Generic().Messages();
    return messages.empty() ? "(no message)" : messages.front();
}

std::vector<int> CDs1TxEngine::Bytes(uint64_t mark, uint16_t address)
{
    std::vector<int> bytes;
    for (const std::string& w : Generic().Writes(mark, {address}))
        bytes.push_back(static_cast<int>(std::stoul(w.substr(7), nullptr, 16)));
    return bytes;
}

std::string CDs1TxEngine::Cells(uint16_t address, int count)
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
