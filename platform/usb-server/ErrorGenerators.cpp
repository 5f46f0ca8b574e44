/*
 * Turns writes to the two generators' control bytes into bursts with a start count and a busy
 * time. Written reacts to the edges of bit 0, Tick runs the busy time down, and Read overlays a 1
 * on the N address while busy. Rates and lengths are not stored here: Generator reads them from
 * the write plane when asked.
 */
#include "platform/usb-server/ErrorGenerators.h"

#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

uint32_t Value(const uint8_t* plane, uint16_t address, int width)
{
    // Little-endian, the lowest address first: bytes 0x34 0x12 give 0x1234.
    uint32_t v = 0;
    for (int b = 0; b < width; ++b)
        v |= static_cast<uint32_t>(plane[static_cast<uint16_t>(address + b)]) << (8 * b);
    return v;
}

}  // namespace

int CErrorGenerators::Written(uint16_t address, uint8_t value)
{
    int marker = -1;
    for (int set = 0; set < 2; ++set)
        for (int g = 0; g < 2; ++g) {
            if (address != transmitAddress(set, kErrGenBases[g] + kErrGenControl))
                continue;
            CState& s = states_[set][g];
            const bool start = (value & 0x01) != 0;
            // Only a rise counts. Writing 1 twice is one start, and the second write neither
            // restarts nor extends the burst.
            if (start && !s.started) {
                ++s.starts;
                if (g == 0)
                    marker = set;
                s.left = s.ticks;
                s.busy = s.hold || s.ticks != 0;
            } else if (!start) {
                s.busy = false;
                s.left = 0;
            }
            s.started = start;
        }
    return marker;
}

bool CErrorGenerators::Read(uint16_t address, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set)
        for (int g = 0; g < 2; ++g)
            if (address == transmitAddress(set, kErrGenBases[g]) && states_[set][g].busy) {
                *value = 1;
                return true;
            }
    return false;
}

void CErrorGenerators::Tick()
{
    // With ticks at 2 a burst is still busy after the first tick and ends on the second.
    for (auto& set : states_)
        for (CState& s : set)
            if (s.busy && !s.hold && --s.left == 0)
                s.busy = false;
}

void CErrorGenerators::SetBusy(int set, int generator, uint32_t ticks, bool hold)
{
    CState& s = states_[set ? 1 : 0][generator ? 1 : 0];
    // Releasing a held burst gives it a fresh countdown, or ends it now when ticks is 0. A new
    // tick count alone does not touch a burst already counting down.
    if (s.busy && s.hold && !hold) {
        s.left = ticks;
        s.busy = ticks != 0;
    }
    s.ticks = ticks;
    s.hold = hold;
}

CErrorGenerator CErrorGenerators::Generator(int set, int generator, const uint8_t* writePlane) const
{
    const int g = generator ? 1 : 0;
    const uint16_t base = transmitAddress(set, kErrGenBases[g]);
    const CState& s = states_[set ? 1 : 0][g];
    CErrorGenerator e;
    e.n = Value(writePlane, base, 4);
    e.d = Value(writePlane, static_cast<uint16_t>(base + kErrGenD), 4);
    e.source = writePlane[static_cast<uint16_t>(base + kErrGenSource)];
    e.length = static_cast<uint16_t>(Value(writePlane, static_cast<uint16_t>(base + kErrGenLength), 2));
    e.rateMode = (writePlane[static_cast<uint16_t>(base + kErrGenControl)] & 0x02) != 0;
    e.starts = s.starts;
    e.busy = s.busy;
    return e;
}

}  // namespace usbsim
