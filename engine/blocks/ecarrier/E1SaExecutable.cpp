#include "engine/blocks/ecarrier/E1SaExecutable.h"

#include <cstdint>

#include "engine/blocks/ecarrier/SaDriver.h"
#include "engine/core/Parameter.h"

namespace {

constexpr uint8_t kNfasWords = 8;
// The framer samples the memory slower than the bus writes it; a second
// write of the same byte makes sure it is taken.
constexpr int kCopies = 2;

}  // namespace

CE1SaExecutable::CE1SaExecutable(CUint8Parameter* sa, CSaDriver* driver)
    : m_pSa(sa), m_pDriver(driver), m_registration(this, {sa})
{
    setName("CE1SaExecutable");
}

bool CE1SaExecutable::Execute()
{
    const uint8_t bits = m_pSa->Read(0);
    for (uint8_t i = 0; i < kNfasWords; ++i) {
        const uint8_t position = static_cast<uint8_t>(kNfasWords - 1 - i);
        for (int copy = 0; copy < kCopies; ++copy) {
            if ((bits >> i) & 1u)
                m_pDriver->SetOn(position);
            else
                m_pDriver->SetOff(position);
        }
    }
    return true;
}
