#include "engine/blocks/ecarrier/tests/support/ETxTestSupport.h"

#include "engine/blocks/ecarrier/tests/support/PdhEngineSupport.h"
#include "engine/blocks/generic/GenTxParams.h"
#include "engine/core/Parameter.h"

namespace etxtest {

CETxEngine::CETxEngine(int instances) : CETxEngine(instances, {}) {}

CETxEngine::CETxEngine(int instances, std::vector<SBlock> later)
    : CHPathRxEngine(instances, [&later] {
          // At 140, 34 and 8 Mbit/s the receiver stands ahead of its transmitter; blocks from a
          // derived engine follow them all.
          std::vector<SBlock> blocks = {BLOCK_OF(GenTx), BLOCK_OF(LPathRx), BLOCK_OF(E4Rx), BLOCK_OF(E4Tx),
                                        BLOCK_OF(E3Rx),  BLOCK_OF(E3Tx),    BLOCK_OF(E2Rx), BLOCK_OF(E2Tx)};
          blocks.insert(blocks.end(), later.begin(), later.end());
          return blocks;
      }())
{
}

bool CETxEngine::TransmitPdh(int32_t high, int32_t low)
{
    return Write([&] {
        ppParamTxLine[0]->Write(blocktest::values::PDH, 0);
        ppParamTxPdhHiRate[0]->Write(high, 0);
        ppParamTxPdhLoRate[0]->Write(low, 0);
    });
}

bool CETxEngine::ReceivePdh(int32_t high, int32_t low)
{
    return pdhtest::ReceivePdh(*this, high, low);
}

bool CETxEngine::Carry140M(bool with34M)
{
    return Write([with34M] {
        ppParamTxContains140m[0]->Write(true, 0);
        // Both 34 Mbit/s flags are written even when false, so a call without it clears what an
        // earlier call set.
        ppParamTxContains34m[0]->Write(with34M, 0);
        ppParamTx34mMuxed[0]->Write(with34M, 0);
    });
}

uint32_t CETxEngine::Written32(uint16_t address)
{
    Generic().Traffic(Generic().Mark());
    std::vector<uint8_t> bytes;
    Generic().Server().Module().GetWritten(address, 4, &bytes);
    uint32_t word = 0;
    // The first byte is the lowest: 0x34, 0x12, 0, 0 give 0x1234. If no bytes come back the word
    // stays 0.
    for (size_t b = 0; b < bytes.size(); ++b)
        word |= static_cast<uint32_t>(bytes[b]) << (8 * b);
    return word;
}

bool CETxEngine::Poke(uint16_t address, uint32_t value, int bytes)
{
    return pdhtest::Poke(*this, address, value, bytes);
}

std::string CETxEngine::Refused(const std::function<void()>& writes)
{
    return pdhtest::Refused(*this, writes);
}

std::vector<int> CETxEngine::Bytes(uint64_t mark, uint16_t address)
{
    return pdhtest::WrittenBytes(*this, mark, address);
}

std::string CETxEngine::Cells(uint16_t address, int count)
{
    Generic().Mark();
    const std::string answer = Control("cells " + std::to_string(address) + " " + std::to_string(count));
    if (answer.rfind("ok ", 0) != 0)
        return answer;
    std::string cells;
    // The separating blanks are dropped, so "ok 0 1 1" returns "011".
    for (char c : answer.substr(3))
        if (c != ' ')
            cells += c;
    return cells;
}

}  // namespace etxtest
