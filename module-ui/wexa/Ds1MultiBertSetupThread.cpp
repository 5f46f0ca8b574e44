/*
 * Switches a port into or out of multi-BERT mode with one parameter transaction on group 0 of the
 * port's manager. Test runs in its caller's thread: it writes the switch, asks the manager and
 * takes the write back. Transact runs inside the worker loop of CWexaWorker and votes instead,
 * then executes an accepted write or recovers a refused one.
 */
#include "module-ui/wexa/Ds1MultiBertSetupThread.h"

#include "engine/blocks/sequence/SequenceParams.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"

CDs1MultiBertSetupThread* pDs1MultiBertSetupThread[2] = {nullptr, nullptr};

namespace {

constexpr uint8_t kGroup = 0;
constexpr unsigned long kSettleMs = 100;

// The port's manager and mode switch, both there or neither.
bool reach(int port, CParamManager** manager, CBoolParameter** mode)
{
    // The port is checked before it indexes the engine's tables.
    if (port != 0 && port != 1)
        return false;
    *manager = ppParameterManager[port];
    *mode = ppParamDs1MultiBert[port];
    return *manager != nullptr && *mode != nullptr;
}

}  // namespace

bool CDs1MultiBertSetupThread::Test(int port, bool on)
{
    CParamManager* manager = nullptr;
    CBoolParameter* mode = nullptr;
    if (!reach(port, &manager, &mode))
        return false;
    manager->StartWrite(kGroup);
    mode->Write(on, kGroup);
    const bool accepted = manager->Test(kGroup, nullptr);
    manager->Recover(kGroup);
    return accepted;
}

CDs1MultiBertSetupThread* CDs1MultiBertSetupThread::of(int port)
{
    if (port != 0 && port != 1)
        return nullptr;
    if (pDs1MultiBertSetupThread[port] == nullptr)
        pDs1MultiBertSetupThread[port] = new CDs1MultiBertSetupThread(port);
    return pDs1MultiBertSetupThread[port];
}

bool CDs1MultiBertSetupThread::Transact()
{
    CThread::Sleep(kSettleMs);
    CParamManager* manager = nullptr;
    CBoolParameter* mode = nullptr;
    if (!reach(getPort(), &manager, &mode))
        return false;
    manager->StartWrite(kGroup);
    // The flag is atomic because setOn may run in another thread. It is read after the settling
    // pause, so a change made during the pause still counts.
    mode->Write(m_bOn.load(), kGroup);
    const bool accepted = manager->Vote(kGroup);
    if (accepted)
        manager->Execute(kGroup);
    else
        manager->Recover(kGroup);
    CThread::Sleep(kSettleMs);
    return accepted;
}
