#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"

#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"

namespace lpathrxtest {

CLPathRxEngine::CLPathRxEngine(int instances) : m_engine(instances, {BLOCK_OF(HPathRx), BLOCK_OF(LPathRx)}) {}

bool CLPathRxEngine::Controls(std::initializer_list<std::string> lines)
{
    bool ok = true;
    for (const std::string& line : lines)
        ok = Control(line) == "ok" && ok;
    return ok;
}

bool CLPathRxEngine::Receive(const hpathrxtest::SPath& path)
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

bool CLPathRxEngine::ReceiveTu12Vc11()
{
    using namespace blocktest::values;
    if (!Receive({STM1, AU4, VC12}))
        return false;
    // The TU-12, TUG-3, multiframe and LP flags stay; the container is a VC-11.
    return Write([] {
        ppParamRxSdhVc12[0]->Write(false, 0);
        ppParamRxSdhVc11[0]->Write(true, 0);
    });
}

int CLPathRxEngine::LastWrite(uint64_t mark, uint16_t address)
{
    const std::vector<std::string> writes = Generic().Writes(mark, {address});
    if (writes.empty())
        return -1;
    return static_cast<int>(std::stoul(writes.back().substr(7), nullptr, 16));
}

int CLPathRxEngine::Written(uint16_t address)
{
    // Once the stand-in has taken in everything sent so far.
    Generic().Mark();
    const std::string answer = Control("written " + std::to_string(address));
    if (answer.rfind("ok ", 0) != 0)
        return -1;
    return static_cast<int>(std::stoul(answer.substr(3), nullptr, 16));
}

}  // namespace lpathrxtest
