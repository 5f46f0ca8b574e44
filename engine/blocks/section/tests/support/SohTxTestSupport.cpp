#include "engine/blocks/section/tests/support/SohTxTestSupport.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

namespace sohtxtest {

CSohTxEngine::CSohTxEngine(int instances) : m_engine(instances, {BLOCK_OF(GenTx), BLOCK_OF(SohTx)}) {}

bool CSohTxEngine::Transmit(int32_t rate, int32_t port)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamTxSdhRate[0]->Write(rate, 0);
        ppParamTxPortType[0]->Write(port, 0);
    });
}

std::vector<std::pair<uint32_t, uint8_t>> CSohTxEngine::MemoryWrites(uint64_t mark, uint16_t address, uint16_t data,
                                                                     bool wideAddress)
{
    std::vector<std::pair<uint32_t, uint8_t>> writes;
    uint32_t current = 0;
    for (const std::string& t : Generic().Traffic(mark)) {
        if (t[0] != 'W')
            continue;
        const uint16_t at = static_cast<uint16_t>(std::stoul(t.substr(2, 4), nullptr, 16));
        const uint8_t value = static_cast<uint8_t>(std::stoul(t.substr(7, 2), nullptr, 16));
        if (at == address)
            current = (current & 0xFF00u) | value;
        else if (wideAddress && at == address + 1)
            current = (current & 0x00FFu) | static_cast<uint32_t>(value) << 8;
        else if (at == data)
            writes.emplace_back(current, value);
    }
    return writes;
}

}  // namespace sohtxtest
