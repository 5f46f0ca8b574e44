/*
 * Each run takes the lock, then either sends all ones for an active indicator or programs the
 * hardware from PattProgram's result. The order of writes matters: the pattern memory is filled
 * before its flag goes on, and the inversion bit gets its final value last.
 */
#include "engine/blocks/bert/PattExecutable.h"

#include <cstdio>

#include "engine/blocks/bert/DwordDriver.h"
#include "engine/core/Parameter.h"
#include "engine/hw/Driver.h"

namespace {

// The analyser needs the inversion off for this long before the taps change.
constexpr unsigned long kTapSettleMs = 4;

}  // namespace

std::vector<CParameter*> PattParameters(const SPattSettings& s)
{
    // Both pattern executables register on this list, so a setting that PattProgram reads has to
    // be in it for a change to cause a run.
    std::vector<CParameter*> parameters = {s.pattern, s.invert, s.dword, s.dwordBits};
    for (int n = 0; n < kBertWords; ++n)
        parameters.push_back(s.words[n]);
    parameters.push_back(s.inPdh);
    parameters.push_back(s.hiRate);
    return parameters;
}

CPattExecutable::CPattExecutable(const SPattSettings& settings, const SPattDrivers& drivers)
    : m_settings(settings), m_drivers(drivers), m_registration(this, PattParameters(settings))
{
    setName("CPattExecutable");
}

bool CPattExecutable::Execute()
{
    std::lock_guard<std::recursive_mutex> hold(m_lock);
    const SPattDrivers& d = m_drivers;
    if (AnyIndicatorOn()) {
        d.wordSwitch->Set(true);
        // The word length is not written here: with all 32 bits on, any length repeats nothing but
        // ones.
        for (uint8_t bit = 0; bit < 32; ++bit)
            d.word->SetOn(bit);
        d.inv->Set(false);
        return true;
    }
    const SPattProgram p = PattProgram(m_settings, false);
    if (p.memory) {
        for (uint16_t i = 0; i < kBertMemoryBytes; ++i) {
            d.addr->Set(i);
            d.data->Set(p.memory[i]);
        }
        d.len->Set(static_cast<uint16_t>(kBertMemoryBytes - 1));
    }
    if (p.word) {
        std::printf("DWord len %d value 0x%X\n", p.bits, p.value);
        d.wordSwitch->Set(true);
        for (uint8_t bit = 0; bit < p.bits; ++bit) {
            if ((p.value >> bit) & 1u)
                d.word->SetOn(bit);
            else
                d.word->SetOff(bit);
        }
        d.wordLen->Set(static_cast<uint8_t>(p.bits - 1));
    } else {
        // The off state has to reach the hardware and settle before the taps change; the wanted
        // inversion is restored at the end.
        d.inv->Set(false);
        d.inv->WaitOnHardware(kTapSettleMs);
        d.wordSwitch->Set(false);
        // The memory patterns define no taps: both registers get 0.
        d.tap1->Set(p.tap1);
        d.tap2->Set(p.tap2);
    }
    d.qrss->Set(p.qrss);
    d.daly->Set(p.memory != nullptr);
    // Unequal means exclusive or: inversion set together with invOffset writes false, either one
    // alone writes true.
    d.inv->Set(m_settings.invert->Read(0) != p.invOffset);
    return true;
}

void CPattExecutable::SendNow()
{
    m_drivers.inv->SendNow();
}
