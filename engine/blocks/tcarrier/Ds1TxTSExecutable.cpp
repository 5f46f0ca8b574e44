#include "engine/blocks/tcarrier/Ds1TxTSExecutable.h"

#include <mutex>

#include "engine/blocks/tcarrier/Ds1TSDriver.h"
#include "engine/core/Parameter.h"

namespace {

// The 24 timeslots and the framing bit.
constexpr uint8_t kCells = 25;

}  // namespace

bool CDs1TxTSExecutable::Execute()
{
    // An indicator runs this from its own thread beside the transaction's run.
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    if (m_pVf->Read(0))
        return true;
    if (AnyIndicatorOn()) {
        for (uint8_t cell = 0; cell < kCells; ++cell)
            m_pDriver->SetOn(cell);
        return true;
    }
    return CDs1TSExecutable::Execute();
}
