#include "engine/blocks/ecarrier/EChanExecutables.h"

#include <cstdint>

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CEChanExecutable::CEChanExecutable(const char* name, CUint8Parameter* channel, CUint8Driver* driver)
    : m_pChannel(channel), m_pDriver(driver), m_registration(this, {channel})
{
    setName(name);
}

bool CEChanExecutable::Execute()
{
    m_pDriver->Set(static_cast<uint8_t>(m_pChannel->Read(0) - 1));
    return true;
}

CE3ChanExecutable::CE3ChanExecutable(CUint8Parameter* channel, CUint8Driver* driver)
    : CEChanExecutable("CE3ChanExecutable", channel, driver)
{
}

CE2ChanExecutable::CE2ChanExecutable(CUint8Parameter* channel, CUint8Driver* driver)
    : CEChanExecutable("CE2ChanExecutable", channel, driver)
{
}
