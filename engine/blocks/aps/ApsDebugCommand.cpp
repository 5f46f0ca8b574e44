#include "engine/blocks/aps/ApsDebugCommand.h"

#include "engine/core/BatchSender.h"
#include "engine/hw/Driver.h"

namespace {

const int kBurstPriority = 40;

}  // namespace

CRemoteApsDebugCommand::CRemoteApsDebugCommand(CRemoteProcessor* processor, int instance, int number,
                                               const SApsDebugDrivers& drivers, CBatchSender* sender)
    : CRemoteCommand(processor, instance, number), CThread(kBurstPriority), m_drivers(drivers), m_pSender(sender),
      m_nKind(0), m_nLengthMs(0), m_bBurst(false)
{
}

CRemoteApsDebugCommand::~CRemoteApsDebugCommand()
{
    // Wakes a running burst, which then switches its AIS off before it ends.
    Stop(true);
}

bool CRemoteApsDebugCommand::Command(unsigned int kind, unsigned int lengthMs)
{
    // The burst reads both values: a second command must not change them under it.
    if (m_bBurst.exchange(true))
        return Fail();
    // A burst past its off edge only has its return left.
    WaitForStop();
    m_nKind = kind;
    m_nLengthMs = lengthMs;
    Start(nullptr);
    return true;
}

void CRemoteApsDebugCommand::Run(void*)
{
    Switch(true);
    Sleep(WaitMs(m_nLengthMs));
    // Cleared first, so that whoever sees the off edge can start the next burst.
    m_bBurst.store(false);
    Switch(false);
}

void CRemoteApsDebugCommand::Switch(bool on)
{
    CAlarmDriver* const* drivers = nullptr;
    size_t count = 0;
    switch (m_nKind) {
    case 0:
        drivers = m_drivers.msAis;
        count = 3;
        break;
    case 1:
        drivers = &m_drivers.auAis;
        count = 1;
        break;
    case 2:
        drivers = m_drivers.tuAis;
        count = 3;
        break;
    default: return;
    }
    bool wrote = false;
    for (size_t k = 0; k < count; ++k) {
        if (drivers[k] != nullptr) {
            drivers[k]->Set(on);
            wrote = true;
        }
    }
    if (wrote && m_pSender != nullptr)
        m_pSender->SendNow();
}
