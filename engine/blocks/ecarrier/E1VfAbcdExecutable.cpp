#include "engine/blocks/ecarrier/E1VfAbcdExecutable.h"

#include <cstdint>

#include "engine/blocks/ecarrier/E1Framing.h"
#include "engine/blocks/ecarrier/E1TxValues.h"
#include "engine/blocks/ecarrier/E1VfAbcdDriver.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint8_t kAbcdIdle = 0x9;   // 1001
constexpr uint8_t kAbcdSeize = 0x1;  // 0001

}  // namespace

CE1VfAbcdExecutable::CE1VfAbcdExecutable(CBoolParameter* enable, CEnumParameter* type, CUint8Parameter* user,
                                         CUint8Parameter* channel, CE1VfAbcdDriver* driver)
    : m_pEnable(enable), m_pType(type), m_pUser(user), m_pChannel(channel), m_pDriver(driver),
      m_registration(this, {enable, type, user, channel})
{
    setName("CE1VfAbcdExecutable");
}

bool CE1VfAbcdExecutable::Execute()
{
    if (!m_pEnable->Read(0))
        return false;
    uint8_t own = kAbcdIdle;
    const int32_t type = m_pType->Read(0);
    if (type == E1_ABCD_SEIZE)
        own = kAbcdSeize;
    else if (type == E1_ABCD_USER)
        own = m_pUser->Read(0);
    const uint8_t channel = m_pChannel->Read(0);
    for (uint8_t ts = 1; ts < kE1Timeslots; ++ts) {
        if (ts != kE1SignallingTimeslot)
            m_pDriver->Set(ts, ts == channel ? own : kAbcdIdle);
    }
    return true;
}
