#include "engine/blocks/tcarrier/Ds1DLExecutable.h"

#include <mutex>

#include "engine/blocks/tcarrier/Ds1DLDriver.h"
#include "engine/blocks/tcarrier/Ds1TxValues.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint8_t kHalf = 16;

}  // namespace

CDs1DLExecutable::CDs1DLExecutable(CDs1DLDriver* driver) : m_pDriver(driver)
{
    setName("CDs1DLExecutable");
}

bool CDs1DLExecutable::Execute()
{
    m_pDriver->Idle();
    return true;
}

void CDs1DLExecutable::Set(uint16_t word)
{
    for (uint8_t k = 0; k < kHalf; ++k) {
        const bool on = (word >> k) & 1u;
        for (uint8_t cell : {k, static_cast<uint8_t>(k + kHalf)}) {
            if (on)
                m_pDriver->SetOn(cell);
            else
                m_pDriver->SetOff(cell);
        }
    }
}

void CDs1DLExecutable::Fill(uint16_t word)
{
    for (uint8_t cell = 0; cell < CDs1DLDriver::kCells; ++cell) {
        if ((word >> (cell % kHalf)) & 1u)
            m_pDriver->SetOn(cell);
        else
            m_pDriver->SetOff(cell);
    }
}

CDs1TxDLExecutable::CDs1TxDLExecutable(CEnumParameter* mode, CBoolParameter* up, CBoolParameter* down,
                                       CDs1DLDriver* driver)
    : CDs1DLExecutable(driver), m_pMode(mode), m_pUp(up), m_pDown(down), m_registration(this, {mode, up, down})
{
    setName("CDs1TxDLExecutable");
}

bool CDs1TxDLExecutable::Execute()
{
    // The yellow-alarm indicator runs this from the injection's thread.
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const bool payload = m_pMode->Read(0) == DS1_FDL_PAYL;
    if (AnyIndicatorOn())
        Fill(kYellow);
    else if (m_pUp->Read(0))
        Set(payload ? kPayloadUp : kLineUp);
    else if (m_pDown->Read(0))
        Set(payload ? kPayloadDown : kLineDown);
    else
        CDs1DLExecutable::Execute();
    return true;
}
