#include "engine/blocks/path/tests/support/LPathRxTestSupport.h"

#include "engine/blocks/path/LPathRxParams.h"
#include "engine/core/Parameter.h"

namespace lpathrxtest {

CLPathRxEngine::CLPathRxEngine(int instances) : CHPathRxEngine(instances, {BLOCK_OF(LPathRx)}) {}

bool CLPathRxEngine::Controls(std::initializer_list<std::string> lines)
{
    bool ok = true;
    for (const std::string& line : lines)
        ok = Control(line) == "ok" && ok;
    return ok;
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

}  // namespace lpathrxtest
