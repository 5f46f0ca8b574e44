#include "engine/blocks/ecarrier/E1TxTSExecutable.h"

#include <mutex>

#include "engine/core/Parameter.h"

CE1TxTSExecutable::CE1TxTSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate,
                                     CUint32Parameter* mask, CTSDriver* driver)
    : CE1TSExecutable(vf, framing, lowRate, mask, driver)
{
}

bool CE1TxTSExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pVf->Read(0))
        return false;
    if (AnyIndicatorOn()) {
        Select(0xFFFFFFFFu);
        return true;
    }
    return CE1TSExecutable::Execute();
}
