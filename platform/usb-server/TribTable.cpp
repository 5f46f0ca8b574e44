/*
 * Overlays the receiver's alarm, J2 and V5 registers with values set per tributary. The setters
 * fill one map per area set, keyed by the tributary's four numbers. A read first matches the
 * address to a receiver's register, then decodes the channel registers in the write plane to find
 * the selected tributary, and last looks up its entry. The selection is worked out afresh on each
 * such read, so no copy of it can go stale.
 */
#include "platform/usb-server/TribTable.h"

#include "platform/usb-server/ModuleRegisters.h"

#include <algorithm>
#include <cstdio>

namespace usbsim {

namespace {

// One receiver's registers as offsets in the receive area; receiveAddress turns them into the
// address for a set.
struct CTribReceiver {
    const char* name;
    uint16_t alarms;
    uint16_t j2;
    uint16_t poh;
};

// The .def file lists entries of three kinds. Two expand to nothing here, so only the PATH_TRIB
// rows reach the table.
#define PATH_DEFECT(name, reg, bit)
#define PATH_COUNTER(name, reg, bits)
#define PATH_TRIB(name, alarms, j2, poh) {name, alarms, j2, poh},
const CTribReceiver kReceivers[] = {
#include "platform/usb-server/PathControlNames.def"
};
#undef PATH_DEFECT
#undef PATH_COUNTER
#undef PATH_TRIB
// Checks the number of rows, not their order. The order matters too: Read casts the row index to
// ETribReceiver and uses it to index the alarm arrays.
static_assert(sizeof(kReceivers) / sizeof(kReceivers[0]) == 2, "one row per ETribReceiver");

// The receiver's channel registers (receive area, write plane): the mode
// register's AU-3 bit, the rate code (bits 4-6: 1 and 2 STM-0, 3 and 4
// STM-1, 5 STM-4, 6 STM-16), the STM-16 and STM-4 framers' channel fields
// (bits 1-2), the AU-3 channel, the TU-12's number in the VC-4 (bits 0-6:
// TUG-3 - 1 + 3 (TUG-2 - 1) + 21 (TU - 1)) and the TU's number in the VC-3
// (TUG-2 - 1 + 7 (TU - 1)).
constexpr uint16_t kRxMode = 0x000;
constexpr uint8_t kRxModeAu3 = 0x80;
constexpr uint16_t kRxRate = 0x001;
constexpr uint16_t kRxStm16Framing = 0x200;
constexpr uint16_t kRxStm4Framing = 0x300;
constexpr uint16_t kRxAu3Chan = 0x500;
constexpr uint16_t kRxTu12ChanVc4 = 0x600;
constexpr uint16_t kRxTuChanVc3 = 0x802;
constexpr uint8_t kRateStm0Last = 2;
constexpr uint8_t kRateStm4 = 5;
constexpr uint8_t kRateStm16 = 6;

constexpr uint8_t kChannels = 16, kGroups = 3, kTug2s = 7, kTus = 4, kTu12s = 3;

// Takes bits 1-2, as the shift binds tighter than the mask: a register value of 0x06 gives 3.
uint8_t channelField(const uint8_t* writePlane, int set, uint16_t framing)
{
    return static_cast<uint8_t>(writePlane[receiveAddress(set, framing)] >> 1 & 3);
}

}  // namespace

bool parseTribNumber(const std::string& text, CTribNumber* n)
{
    unsigned ch = 0, k = 0, l = 0, m = 0;
    char end = 0;
    // The trailing %c catches leftover text, which would make the count 5. The search for signs
    // and spaces is needed because %u accepts both.
    if (std::sscanf(text.c_str(), "%2u.%1u.%1u.%1u%c", &ch, &k, &l, &m, &end) != 4 ||
        text.find_first_of("+- ") != std::string::npos)
        return false;
    // TU 4 passes here because the text does not say whether a TU-11 or a TU-12 is meant.
    if (ch < 1 || ch > kChannels || k < 1 || k > kGroups || l < 1 || l > kTug2s || m < 1 || m > kTus)
        return false;
    *n = CTribNumber{static_cast<uint8_t>(ch), static_cast<uint8_t>(k), static_cast<uint8_t>(l),
                     static_cast<uint8_t>(m)};
    return true;
}

// Decodes into a local copy, so *n is left untouched when false is returned. Below STM-4 the
// channel keeps its default of 1.
bool CTribTable::Selected(int set, ETribReceiver receiver, const uint8_t* writePlane, CTribNumber* n)
{
    const auto reg = [&](uint16_t offset) { return writePlane[receiveAddress(set, offset)]; };
    const uint8_t rate = reg(kRxRate) >> 4 & 7;
    if (rate < 1 || rate > kRateStm16)
        return false;
    CTribNumber t;
    // Adding 3 modulo 4 undoes the one-step offset. STM-16 field 1 gives quarter 0, channels 1-4;
    // field 0 gives quarter 3, so with an STM-4 field of 2 the channel is 12 + 2 + 1 = 15.
    if (rate == kRateStm16) {
        // The STM-16 framer holds the STM-4 quarter, one step on (channel / 4 + 1, modulo 4).
        t.channel = static_cast<uint8_t>((channelField(writePlane, set, kRxStm16Framing) + 3) % 4 * 4 +
                                         channelField(writePlane, set, kRxStm4Framing) + 1);
    } else if (rate == kRateStm4) {
        t.channel = static_cast<uint8_t>(channelField(writePlane, set, kRxStm4Framing) + 1);
    }
    const bool stm0 = rate <= kRateStm0Last;
    // A VC-11 is always in a VC-3; a VC-12 in one while the mapping is AU-3 (or STM-0).
    if (receiver == ETribReceiver::Vc11 || stm0 || (reg(kRxMode) & kRxModeAu3) != 0) {
        // Number 9 gives TUG-2 9 % 7 + 1 = 3 and TU 9 / 7 + 1 = 2. Number 21 gives TU 4, which the
        // VC-11 receiver takes and the VC-12 receiver refuses.
        const uint8_t number = reg(kRxTuChanVc3);
        t.group = static_cast<uint8_t>(stm0 ? 1 : reg(kRxAu3Chan) + 1);
        t.tug2 = static_cast<uint8_t>(number % kTug2s + 1);
        t.tu = static_cast<uint8_t>(number / kTug2s + 1);
        if (t.group > kGroups || t.tu > (receiver == ETribReceiver::Vc11 ? kTus : kTu12s))
            return false;
    } else {
        // Number 25 gives group 25 % 3 + 1 = 2, TUG-2 8 % 7 + 1 = 2 and TU 25 / 21 + 1 = 2. From
        // 63 on the TU would be 4, which is refused.
        const uint8_t number = reg(kRxTu12ChanVc4) & 0x7F;
        t.group = static_cast<uint8_t>(number % kGroups + 1);
        t.tug2 = static_cast<uint8_t>(number / kGroups % kTug2s + 1);
        t.tu = static_cast<uint8_t>(number / (kGroups * kTug2s) + 1);
        if (t.tu > kTu12s)
            return false;
    }
    *n = t;
    return true;
}

bool CTribTable::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set) {
        if (sets_[set].empty())
            continue;
        for (size_t r = 0; r < 2; ++r) {
            const CTribReceiver& rx = kReceivers[r];
            const bool alarms = address == receiveAddress(set, rx.alarms);
            const bool trace =
                address >= receiveAddress(set, rx.j2) && address < receiveAddress(set, rx.j2) + kTribTraceBytes;
            const bool v5 = address == receiveAddress(set, rx.poh);
            CTribNumber n;
            if (!(alarms || trace || v5) || !Selected(set, static_cast<ETribReceiver>(r), writePlane, &n))
                continue;
            const CEntry* e = Find(set, n);
            if (e == nullptr)
                return false;
            // Each kind has its own flag, so an entry made for its V5 alone leaves the alarm byte
            // and the J2 to the plain bytes.
            if (alarms && e->alarmsSet[r])
                *value = e->alarms[r];
            else if (trace && e->traceSet)
                *value = e->trace[address - receiveAddress(set, rx.j2)];
            else if (v5 && e->v5Set)
                *value = e->v5;
            else
                return false;
            return true;
        }
    }
    return false;
}

// The offset picks the receiver, and an entry is made only after offset and bit have passed.
// Clearing a bit also marks the byte as set, so a first call with on false makes it read 0 rather
// than the plain byte.
bool CTribTable::SetDefect(int set, const CTribNumber& n, uint16_t alarms, uint8_t bit, bool on)
{
    for (size_t r = 0; r < 2; ++r) {
        CEntry* e = kReceivers[r].alarms == alarms && bit < 8 ? Make(set, n) : nullptr;
        if (e == nullptr)
            continue;
        e->alarmsSet[r] = true;
        e->alarms[r] = static_cast<uint8_t>(on ? e->alarms[r] | 1u << bit : e->alarms[r] & ~(1u << bit));
        return true;
    }
    return false;
}

bool CTribTable::SetTrace(int set, const CTribNumber& n, const std::vector<uint8_t>& bytes)
{
    CEntry* e = bytes.size() <= kTribTraceBytes ? Make(set, n) : nullptr;
    if (e == nullptr)
        return false;
    e->traceSet = true;
    // Wipes the earlier trace first, so a shorter one does not end in the old one's tail.
    e->trace.fill(0);
    std::copy(bytes.begin(), bytes.end(), e->trace.begin());
    return true;
}

bool CTribTable::SetV5(int set, const CTribNumber& n, uint8_t v5)
{
    CEntry* e = Make(set, n);
    if (e == nullptr)
        return false;
    e->v5Set = true;
    e->v5 = v5;
    return true;
}

void CTribTable::Clear(int set)
{
    if (set >= 0 && set < 2)
        sets_[set].clear();
}

uint32_t CTribTable::Key(const CTribNumber& n)
{
    return static_cast<uint32_t>(n.channel) << 24 | static_cast<uint32_t>(n.group) << 16 |
           static_cast<uint32_t>(n.tug2) << 8 | n.tu;
}

// Never creates an entry, unlike Make, and does not check the set, which must be 0 or 1.
const CTribTable::CEntry* CTribTable::Find(int set, const CTribNumber& n) const
{
    const auto it = sets_[set].find(Key(n));
    return it == sets_[set].end() ? nullptr : &it->second;
}

// Returns the existing entry or a new one with no flag set, so several setters can build up the
// same tributary.
CTribTable::CEntry* CTribTable::Make(int set, const CTribNumber& n)
{
    return set >= 0 && set < 2 ? &sets_[set][Key(n)] : nullptr;
}

}  // namespace usbsim
