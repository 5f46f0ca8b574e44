#include "module-ui/neighbours/BrennSetupTrials.h"

#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

#include <initializer_list>
#include <utility>

namespace {

using SWrite = std::pair<CBoolParameter* const*, bool>;

// One trial transaction on the port's manager (bank 0): the writes, the
// rules' verdict, and always a recover. A port without the switch, or a
// write whose parameter is not built, cannot be tried: false.
bool Trial(int port, CBoolParameter* const* theSwitch, std::initializer_list<SWrite> writes)
{
    if (port < 0 || port > 1 || theSwitch[port] == nullptr)
        return false;
    for (const SWrite& w : writes)
        if (w.first[port] == nullptr)
            return false;
    CParamManager* manager = theSwitch[port]->getManager();
    if (manager == nullptr)
        return false;
    manager->StartWrite(0);
    for (const SWrite& w : writes)
        w.first[port]->Write(w.second, 0);
    const bool accepted = manager->Test(0, nullptr);
    manager->Recover(0);
    return accepted;
}

}  // namespace

bool CVfSetupThread::Test(int port, bool on)
{
    if (on)
        return Trial(port, ppParamVf, {{ppParamVf, true}, {ppParamRxPrbsOos, false}});
    return Trial(port, ppParamVf, {{ppParamVf, false}});
}
