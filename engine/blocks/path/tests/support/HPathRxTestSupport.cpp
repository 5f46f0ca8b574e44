#include "engine/blocks/path/tests/support/HPathRxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/Parameter.h"

namespace hpathrxtest {

CHPathRxEngine::CHPathRxEngine(int instances) : CHPathRxEngine(instances, {}) {}

CHPathRxEngine::CHPathRxEngine(int instances, std::vector<SBlock> later)
    : m_engine(instances, [&] {
          std::vector<SBlock> blocks = {BLOCK_OF(HPathRx)};
          blocks.insert(blocks.end(), later.begin(), later.end());
          return blocks;
      }())
{
}

bool CHPathRxEngine::Receive(const SPath& path)
{
    return Write([&] {
        ppParamRxLine[0]->Write(blocktest::values::SDH, 0);
        ppParamRxPortType[0]->Write(blocktest::values::OPT, 0);
        ppParamSonetMode[0]->Write(path.sonet, 0);
        ppParamRxSdhRate[0]->Write(path.rate, 0);
        if (!path.sonet)
            ppParamRxSdhAuType[0]->Write(path.auType, 0);
        ppParamRxSdhVcType[0]->Write(path.vcType, 0);
        ppParamRxSdhBulk[0]->Write(path.bulk, 0);
    });
}

int CHPathRxEngine::LastWrite(uint64_t mark, uint16_t address)
{
    const std::vector<std::string> writes = Generic().Writes(mark, {address});
    if (writes.empty())
        return -1;
    return static_cast<int>(std::stoul(writes.back().substr(7), nullptr, 16));
}

int CHPathRxEngine::Written(uint16_t address)
{
    // Once the stand-in has taken in everything sent so far.
    Generic().Mark();
    const std::string answer = Control("written " + std::to_string(address));
    if (answer.rfind("ok ", 0) != 0)
        return -1;
    return static_cast<int>(std::stoul(answer.substr(3), nullptr, 16));
}

}  // namespace hpathrxtest
