#include "engine/blocks/tcarrier/Ds1TSExecutable.h"

#include "engine/blocks/generic/GenRxValues.h"
#include "engine/blocks/tcarrier/Ds1Framing.h"
#include "engine/blocks/tcarrier/Ds1TSDriver.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint8_t kTimeslots = 24;
// The framing bit's cell.
constexpr uint8_t kFramingBit = 24;

}  // namespace

CDs1TSExecutable::CDs1TSExecutable(CBoolParameter* vf, CEnumParameter* framing, CEnumParameter* lowRate,
                                   CUint32Parameter* mask64k, CUint32Parameter* mask56k, CDs1TSDriver* driver)
    : m_pVf(vf), m_pFraming(framing), m_pLowRate(lowRate), m_pMask64k(mask64k), m_pMask56k(mask56k), m_pDriver(driver),
      m_registration(this, {vf, framing, lowRate, mask64k, mask56k})
{
    setName("CDs1TSExecutable");
}

bool CDs1TSExecutable::Execute()
{
    if (m_pVf->Read(0))
        return true;
    const int32_t lowRate = m_pLowRate->Read(0);
    if (lowRate == LO_1M5) {
        if (m_pFraming->Read(0) == DS1_UNFRAM) {
            for (uint8_t cell = 0; cell <= kFramingBit; ++cell)
                m_pDriver->SetOn(cell);
        } else {
            m_pDriver->SetOff(kFramingBit);
            for (uint8_t cell = 0; cell < kTimeslots; ++cell)
                m_pDriver->SetOn(cell);
        }
    } else if (lowRate == LO_64K) {
        SelectMask(m_pMask64k->Read(0));
    } else if (lowRate == LO_56K) {
        SelectMask(m_pMask56k->Read(0));
    }
    return true;
}

void CDs1TSExecutable::SelectMask(uint32_t mask)
{
    for (uint8_t cell = 0; cell < kTimeslots; ++cell) {
        if (mask & (1u << cell))
            m_pDriver->SetOn(cell);
        else
            m_pDriver->SetOff(cell);
    }
    m_pDriver->SetOff(kFramingBit);
}

CVfSingleExecutableDs1::CVfSingleExecutableDs1(CBoolParameter* vf, CUint8Parameter* channel, CDs1TSDriver* driver)
    : m_pVf(vf), m_pChannel(channel), m_pDriver(driver), m_registration(this, {vf, channel})
{
    setName("CVfSingleExecutableDs1");
}

bool CVfSingleExecutableDs1::Execute()
{
    if (!m_pVf->Read(0))
        return true;
    const int cell = static_cast<int>(m_pChannel->Read(0)) - 1;
    for (uint8_t i = 0; i <= kFramingBit; ++i) {
        if (i == cell)
            m_pDriver->SetOn(i);
        else
            m_pDriver->SetOff(i);
    }
    return true;
}
