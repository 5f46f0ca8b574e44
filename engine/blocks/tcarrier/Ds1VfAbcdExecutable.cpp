#include "engine/blocks/tcarrier/Ds1VfAbcdExecutable.h"

#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/blocks/tcarrier/Ds1VfAbcdDriver.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"

namespace {

constexpr uint8_t kOnHook = 0;
constexpr uint8_t kOffHook = 15;
constexpr int kWinkPriority = 1;

}  // namespace

CDs1SignallingExecutable::CDs1SignallingExecutable(const char* name, bool ab, CBoolParameter* enable,
                                                   CEnumParameter* type, CUint8Parameter* user,
                                                   CUint8Parameter* channel, CStatusEventQueue* queue,
                                                   CDs1VfAbcdDriver* driver)
    : CThread(kWinkPriority), m_bAb(ab), m_pEnable(enable), m_pType(type), m_pUser(user), m_pChannel(channel),
      m_pDriver(driver), m_pQueue(queue), m_onHook(queue, type, DS1_SIG_ONHOOK, 0),
      m_registration(this, {enable, type, user, channel})
{
    setName(name);
}

CDs1SignallingExecutable::~CDs1SignallingExecutable()
{
    Stop(true);
}

void CDs1SignallingExecutable::StopWink()
{
    if (!IsRunning())
        return;
    // The wink's sleeps end at the stop; only a send under way holds it, and
    // not for long: a dead link drops its sends.
    Stop(false);
    WaitForStop(kStopWaitMs);
}

bool CDs1SignallingExecutable::Execute()
{
    StopWink();
    // A wink that ended before this run may have queued its end. A state
    // set since is newer and stays; while the type still reads WINK the end
    // is due, also with the signalling switched off.
    if (m_pQueue != nullptr && m_pType->Read(0) != DS1_SIG_WINK)
        m_pQueue->RemoveEvent(&m_onHook);
    if (!m_pEnable->Read(0))
        return true;
    const int32_t type = m_pType->Read(0);
    uint8_t own = kOnHook;
    if (type == DS1_SIG_OFFHOOK) {
        own = kOffHook;
    } else if (type == DS1_SIG_USER) {
        const uint8_t user = m_pUser->Read(0);
        own = m_bAb ? static_cast<uint8_t>(user * 4 + user) : user;
    }
    const uint32_t channel = m_pChannel->Read(0);
    for (uint32_t k = 1; k <= CDs1VfAbcdDriver::kChannels; ++k)
        m_pDriver->Set(k, k == channel ? own : kOnHook);
    if (type == DS1_SIG_WINK)
        Start(nullptr);
    return true;
}

void CDs1SignallingExecutable::Run(void*)
{
    CThread::Sleep(kWinkStepMs);
    if (!ShouldRun())
        return;
    m_pDriver->Set(m_pChannel->Read(0), kOffHook);
    // Outside any transaction: nobody else ends this batch.
    m_pDriver->SendNow();
    CThread::Sleep(kWinkStepMs);
    if (!ShouldRun())
        return;
    m_onHook.FireEvent();
}

CDs1VfAbcdExecutable::CDs1VfAbcdExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user,
                                           CUint8Parameter* channel, CStatusEventQueue* queue, CDs1VfAbcdDriver* driver)
    : CDs1SignallingExecutable("CDs1VfAbcdExecutable", false, enable, type, user, channel, queue, driver)
{
}

CDs1VfAbcdExecutable::~CDs1VfAbcdExecutable()
{
    Stop(true);
}

CDs1VfAbExecutable::CDs1VfAbExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user,
                                       CUint8Parameter* channel, CStatusEventQueue* queue, CDs1VfAbcdDriver* driver)
    : CDs1SignallingExecutable("CDs1VfAbExecutable", true, enable, type, user, channel, queue, driver)
{
}

CDs1VfAbExecutable::~CDs1VfAbExecutable()
{
    Stop(true);
}
