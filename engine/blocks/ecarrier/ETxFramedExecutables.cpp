#include "engine/blocks/ecarrier/ETxFramedExecutables.h"

#include <mutex>

#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

CEFramedExecutable::CEFramedExecutable(CBoolParameter* framed, CUint8Driver* driver)
    : m_pFramed(framed), m_pDriver(driver), m_registration(this, {framed})
{
}

bool CEFramedExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pDriver->Set(AnyIndicatorOn() || !m_pFramed->Read(0));
    return true;
}

CE3FramedExecutable::CE3FramedExecutable(CBoolParameter* framed, CUint8Driver* driver)
    : CEFramedExecutable(framed, driver)
{
}

CE2FramedExecutable::CE2FramedExecutable(CBoolParameter* framed, CUint8Driver* driver)
    : CEFramedExecutable(framed, driver)
{
}

CE2MuxExecutable::CE2MuxExecutable(CBoolParameter* muxed, CUint8Driver* driver)
    : m_pMuxed(muxed), m_pDriver(driver), m_registration(this, {muxed})
{
}

bool CE2MuxExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    m_pDriver->Set(!AnyIndicatorOn() && m_pMuxed->Read(0));
    return true;
}
