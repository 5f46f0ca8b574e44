/*
 * Turns the program that PattProgram derives for the byte-wide hardware into driver writes, one
 * run at a time under the lock. A word goes through the address and data pair byte by byte.
 */
#include "engine/blocks/bert/PattByteExecutable.h"

#include <cstdio>

#include "engine/blocks/bert/PattExecutable.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

// The word repeats without a gap across byte borders: value 1 of 3 bits gives 0x49, 0x92, 0x24.
// The modulo needs bits to be at least 1.
uint8_t PattMemoryByte(uint32_t value, uint8_t bits, uint32_t i)
{
    uint8_t byte = 0;
    for (int k = 7; k >= 0; --k)
        byte = static_cast<uint8_t>(byte | (((value >> ((8 * i + static_cast<uint32_t>(k)) % bits)) & 1u) << k));
    return byte;
}

CPattByteExecutable::CPattByteExecutable(const SPattSettings& settings, const SPattByteDrivers& drivers)
    : m_settings(settings), m_drivers(drivers), m_registration(this, PattParameters(settings))
{
    setName("CPattByteExecutable");
}

bool CPattByteExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const SPattByteDrivers& d = m_drivers;
    const SPattProgram p = PattProgram(m_settings, true);
    if (p.word) {
        std::printf("DWord len %d value 0x%X\n", p.bits, p.value);
        d.wordSwitch->Set(true);
        // A 5-bit word fills addresses 0 to 9 and writes 4 as its length.
        for (uint32_t i = 0; i < 2u * p.bits; ++i) {
            d.addr->Set(static_cast<uint16_t>(i));
            d.data->Set(PattMemoryByte(p.value, p.bits, i));
        }
        d.len->Set(static_cast<uint16_t>(p.bits - 1));
    } else {
        d.wordSwitch->Set(false);
    }
    d.code->Set(p.code);
    d.inv->Set(m_settings.invert->Read(0) != p.invOffset);
    return true;
}
