#include "engine/blocks/section/tests/support/SohTxTestSupport.h"

#include "engine/blocks/generic/GenTxParams.h"
#include "engine/blocks/section/SohTx.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

namespace sohtxtest {

CSohTxEngine::CSohTxEngine(int instances) : m_engine(instances, {genrxtest::kTransmitter})
{
    SohTxCtor(instances);
    for (int i = 0; i < instances && i < 2; ++i)
        ppParameterManager[i]->Reset(0);
}

CSohTxEngine::~CSohTxEngine()
{
    SohTxDtor();
}

bool CSohTxEngine::Transmit(int32_t rate, int32_t port)
{
    return Write([&] {
        ppParamTxLine[0]->Write(genrxtest::values::SDH, 0);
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

uint8_t Crc7(std::vector<uint8_t> frame)
{
    frame[0] &= 0x80;
    std::vector<int> bits;
    for (uint8_t byte : frame)
        for (int b = 7; b >= 0; --b)
            bits.push_back((byte >> b) & 1);
    bits.insert(bits.end(), 7, 0);
    for (size_t k = 0; k + 7 < bits.size(); ++k) {
        if (bits[k] != 0) {
            bits[k] ^= 1;
            bits[k + 4] ^= 1;
            bits[k + 7] ^= 1;
        }
    }
    uint8_t crc = 0;
    for (size_t k = bits.size() - 7; k < bits.size(); ++k)
        crc = static_cast<uint8_t>(crc << 1 | bits[k]);
    return crc;
}

std::vector<uint8_t> J0Frame(const std::string& text)
{
    std::vector<uint8_t> frame(16, ' ');
    frame[0] = 0x80;
    for (size_t k = 0; k < text.size() && k < 15; ++k)
        frame[k + 1] = static_cast<uint8_t>(text[k]);
    frame[0] = static_cast<uint8_t>(0x80 | Crc7(frame));
    return frame;
}

}  // namespace sohtxtest
