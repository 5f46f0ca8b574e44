/*
 * Simulates four capture blocks for each of two sets: pulse points, a ring of wander records, an
 * audio capture and a voice ring. Register reads go through Read, which may move read positions
 * on, and register writes through Written, which acts on edges, levels and addresses. Boundary and
 * Tick supply the passing of time: the one decides whether a pulse was held long enough, the other
 * feeds wander records and completes audio captures. The remaining methods load or inspect the
 * state directly, and using one on a valid set marks that block active. Until a block is active,
 * Read declines its registers, though Written already tracks them.
 */
#include "platform/usb-server/Captures.h"

#include <algorithm>

namespace usbsim {

namespace {

// Area offsets of the capture registers. Reads and writes of one offset
// reach different registers (a read-only and a write-only one).
constexpr uint16_t kPulseBase[kPulseUnits] = {0x030, 0x040};  // +0 data / start, +2 address (16 bits each)
constexpr uint16_t kWanderReset = 0xD68;                      // bit 0
constexpr uint16_t kWanderValue = 0xD6E;                      // nine bytes, one record
constexpr uint16_t kWanderWriteAddress = 0xD77;               // 16 bits
constexpr uint16_t kAudioData = 0x072;                        // 16 bits
constexpr uint16_t kAudioComplete = 0x074;
constexpr uint16_t kAudioControl = 0x078;  // bit 0 write reset, bit 1 read reset
constexpr uint16_t kVoiceAddress = 0xC10;  // read: write address; write: read address (16 bits)
constexpr uint16_t kVoiceData = 0xC12;     // read: data; write: bit 0 auto-increment, bit 1 write-address reset

// Sets 0 and 1 are the halves of the space; in each, the transmit area comes
// first (0x0000, 0x8000), the receive area second (0x4000, 0xC000).
struct CWhere {
    int set;
    bool receive;
    uint16_t offset;
};

// Bit 15 is the set, bit 14 the area and the low 14 bits the offset: 0xCC10 is set 1, receive
// area, offset 0xC10.
CWhere where(uint16_t address)
{
    return {address >> 15, (address & 0x4000) != 0, static_cast<uint16_t>(address & 0x3FFF)};
}

// The inverse of where for another offset in the same area; it finds the first byte of a 16-bit
// register when either byte was written.
uint16_t areaAddress(const CWhere& w, uint16_t offset)
{
    return static_cast<uint16_t>((w.set << 15) | (w.receive ? 0x4000 : 0) | offset);
}

// Low byte first; the cast wraps the second address to 0 after 0xFFFF instead of running off the
// plane.
uint16_t word(const uint8_t* plane, uint16_t address)
{
    return static_cast<uint16_t>(plane[address] | (plane[static_cast<uint16_t>(address + 1)] << 8));
}

bool validSet(int set)
{
    return set >= 0 && set < kCaptureSets;
}

}  // namespace

// Buffers get their full size here and are never resized, so later code checks positions but not
// sizes.
CCaptures::CCaptures()
{
    for (auto& units : pulse_)
        for (CPulse& p : units)
            p.points.assign(kPulsePoints, 0);
    for (CWander& w : wander_)
        w.slots.assign(kWanderSlots, CWanderRecord{});
    for (CAudio& a : audio_)
        a.points.assign(kAudioPoints, 0);
    for (CVoice& v : voice_)
        v.ring.assign(kVoiceRingBytes, 0);
}

// Returns false, with value untouched, when no active block owns the address. Reads are not
// repeatable: audio data, the end of a wander record, the wander write address and voice data can
// each change what the next read returns.
bool CCaptures::Read(uint16_t address, uint8_t* value)
{
    const CWhere w = where(address);
    if (!w.receive) {
        CAudio& a = audio_[w.set];
        if (!a.active)
            return false;
        // Past the last point the channel reads as 0.
        const auto point = [&a]() -> uint16_t {
            return a.state.readIndex < kAudioPoints ? static_cast<uint16_t>(a.points[a.state.readIndex]) : 0;
        };
        // The client asks for the high byte first; the low byte moves on.
        if (w.offset == kAudioData) {
            *value = static_cast<uint8_t>(point());
            // Stops at the end and does not wrap; a rising read reset takes it back to 0.
            if (a.state.readIndex < kAudioPoints)
                a.state.readIndex++;
            return true;
        }
        if (w.offset == kAudioData + 1) {
            *value = static_cast<uint8_t>(point() >> 8);
            return true;
        }
        if (w.offset == kAudioComplete) {
            *value = a.state.complete ? 1 : 0;
            return true;
        }
        return false;
    }

    for (int unit = 0; unit < kPulseUnits; ++unit) {
        CPulse& p = pulse_[w.set][unit];
        if (!p.active || (w.offset != kPulseBase[unit] && w.offset != kPulseBase[unit] + 1))
            continue;
        // The index comes straight from the write plane and may be any 16-bit number, so one past
        // the end reads as 0.
        const uint16_t point = p.index < kPulsePoints ? p.points[p.index] : 0;
        *value = static_cast<uint8_t>(w.offset == kPulseBase[unit] ? point : point >> 8);
        return true;
    }

    CWander& wd = wander_[w.set];
    if (wd.active) {
        if (w.offset >= kWanderValue && w.offset < kWanderValue + kWanderRecordBytes) {
            // The slot changes only on the ninth byte. A client must therefore read that byte
            // last, or the rest of its record comes from the next slot.
            const uint32_t k = w.offset - kWanderValue;
            *value = wd.slots[wd.readSlot][k];
            // The last byte of a record moves on to the next slot.
            if (k == kWanderRecordBytes - 1)
                wd.readSlot = (wd.readSlot + 1) % kWanderSlots;
            return true;
        }
        if (w.offset == kWanderWriteAddress || w.offset == kWanderWriteAddress + 1) {
            // Reading the write address rewinds the ring's read side to slot 0.
            *value = static_cast<uint8_t>(w.offset == kWanderWriteAddress ? wd.state.writeAddress
                                                                          : wd.state.writeAddress >> 8);
            // Either byte rewinds, so the address has to be read before the records; reading it
            // halfway starts again at slot 0.
            wd.readSlot = 0;
            return true;
        }
    }

    CVoice& v = voice_[w.set];
    if (v.active) {
        if (w.offset == kVoiceAddress || w.offset == kVoiceAddress + 1) {
            *value = static_cast<uint8_t>(w.offset == kVoiceAddress ? v.state.writeAddress : v.state.writeAddress >> 8);
            return true;
        }
        if (w.offset == kVoiceData) {
            *value = v.ring[v.state.readAddress];
            // Without auto-increment the same byte is returned again until the client writes a new
            // read address.
            if (v.state.autoIncrement)
                v.state.readAddress = static_cast<uint16_t>((v.state.readAddress + 1) % kVoiceRingBytes);
            return true;
        }
    }
    return false;
}

// The 16-bit addresses are put together from writePlane, not from value, so the plane must already
// hold the new byte when this is called.
void CCaptures::Written(uint16_t address, uint8_t value, const uint8_t* writePlane)
{
    const CWhere w = where(address);
    if (!w.receive) {
        if (w.offset != kAudioControl)
            return;
        CAudio& a = audio_[w.set];
        // Only bits going from 0 to 1 act. After 0x01, writing 0x03 resets the read side alone,
        // and writing 0x03 again does nothing.
        const uint8_t rising = static_cast<uint8_t>(value & ~a.lastControl);
        if (rising & 0x01) {
            a.state.complete = false;  // a new capture begins
            a.state.writeResets++;
            // With readyTicks at 0 no countdown starts, and the capture stays incomplete until
            // SetAudioComplete.
            a.ticksLeft = a.readyTicks;
        }
        if (rising & 0x02)
            a.state.readIndex = 0;
        a.lastControl = value;
        return;
    }

    for (int unit = 0; unit < kPulseUnits; ++unit) {
        CPulse& p = pulse_[w.set][unit];
        const uint16_t base = kPulseBase[unit];
        if (w.offset == base) {
            // A nonzero write raises the line and repeating it changes nothing. The fall back to
            // zero counts the pulse: as a start if a Boundary passed while it was high, otherwise
            // as a short one.
            if (value != 0) {
                if (!p.high) {
                    p.high = true;
                    p.held = false;
                }
            } else if (p.high) {
                if (p.held)
                    p.state.starts++;
                else
                    p.state.short_++;
                p.high = false;
            }
            return;
        }
        if (w.offset == base + 2 || w.offset == base + 3) {
            // Recomputed on a write to either byte, so between the two writes the index is briefly
            // half old and half new; it is right after the second, in either order.
            p.index = word(writePlane, areaAddress(w, base + 2));
            return;
        }
    }

    if (w.offset == kWanderReset) {
        CWander& wd = wander_[w.set];
        const bool high = (value & 0x01) != 0;
        // Acts on the rising edge alone: holding the bit does not stop records from being pushed,
        // unlike the voice reset below.
        if (high && !wd.resetHigh) {
            wd.state.writeAddress = 0;
            wd.readSlot = 0;
            wd.state.resets++;
        }
        wd.resetHigh = high;
        return;
    }

    CVoice& v = voice_[w.set];
    if (w.offset == kVoiceAddress || w.offset == kVoiceAddress + 1) {
        // The remainder keeps the address inside the ring, so Read can index it without a check.
        v.state.readAddress = static_cast<uint16_t>(word(writePlane, areaAddress(w, kVoiceAddress)) % kVoiceRingBytes);
        return;
    }
    if (w.offset == kVoiceData) {
        v.state.autoIncrement = (value & 0x01) != 0;
        v.state.resetHeld = (value & 0x02) != 0;
        // A level, not an edge: while the bit stays set, PushVoice takes nothing and the address
        // remains 0.
        if (v.state.resetHeld)
            v.state.writeAddress = 0;
    }
}

// Marks pulses that are high at this moment; one raised and dropped between two calls stays
// unmarked and counts as short.
void CCaptures::Boundary()
{
    for (auto& units : pulse_)
        for (CPulse& p : units)
            if (p.high)
                p.held = true;
}

void CCaptures::Tick()
{
    for (CWander& wd : wander_) {
        for (uint32_t k = 0; k < wd.feed.perTick; ++k) {
            // Sign-extended to the record's 72 bits.
            const uint64_t count = static_cast<uint64_t>(wd.feed.next);
            CWanderRecord record;
            // Low byte first: 258 gives 02 01 and then zeros, -2 gives FE and then FF up to the
            // ninth byte.
            for (uint32_t b = 0; b < 8; ++b)
                record[b] = static_cast<uint8_t>(count >> (8 * b));
            record[8] = wd.feed.next < 0 ? 0xFF : 0x00;
            Push(wd, record);
            wd.feed.next += wd.feed.step;
        }
    }
    for (CAudio& a : audio_) {
        // Zero means no countdown, and testing it first keeps the counter from wrapping. With
        // readyTicks 3, the third Tick after the write reset completes the capture.
        if (a.ticksLeft != 0 && --a.ticksLeft == 0)
            a.state.complete = true;
    }
}

// Comparing index first keeps the subtraction from wrapping. An index equal to the point count
// passes with an empty list and copies nothing.
bool CCaptures::SetPulsePoints(int set, int unit, uint32_t index, const std::vector<uint16_t>& points)
{
    if (!validSet(set) || unit < 0 || unit >= kPulseUnits || index > kPulsePoints ||
        points.size() > kPulsePoints - index)
        return false;
    CPulse& p = pulse_[set][unit];
    std::copy(points.begin(), points.end(), p.points.begin() + index);
    p.active = true;
    return true;
}

bool CCaptures::Pulse(int set, int unit, CPulseState* state)
{
    if (!validSet(set) || unit < 0 || unit >= kPulseUnits)
        return false;
    CPulse& p = pulse_[set][unit];
    p.active = true;
    *state = p.state;
    return true;
}

void CCaptures::Push(CWander& wander, const CWanderRecord& record)
{
    // SetWanderAddress can leave an address beyond the ring, so it is folded before use; the
    // address stored afterwards is always a valid slot.
    const uint32_t slot = wander.state.writeAddress % kWanderSlots;
    wander.slots[slot] = record;
    wander.state.writeAddress = static_cast<uint16_t>((slot + 1) % kWanderSlots);
    wander.active = true;
}

bool CCaptures::PushWander(int set, const CWanderRecord& record)
{
    if (!validSet(set))
        return false;
    Push(wander_[set], record);
    return true;
}

bool CCaptures::SetWanderSlot(int set, uint32_t slot, const CWanderRecord& record)
{
    if (!validSet(set) || slot >= kWanderSlots)
        return false;
    // Neither the write address nor the read slot moves, so a later push may overwrite this
    // record.
    wander_[set].slots[slot] = record;
    wander_[set].active = true;
    return true;
}

bool CCaptures::WanderSlot(int set, uint32_t slot, CWanderRecord* record)
{
    if (!validSet(set) || slot >= kWanderSlots)
        return false;
    *record = wander_[set].slots[slot];
    wander_[set].active = true;
    return true;
}

bool CCaptures::SetWanderAddress(int set, uint32_t address)
{
    if (!validSet(set) || address > 0xFFFF)
        return false;
    // Kept unfolded, so the client reads back exactly this number until a push or a reset replaces
    // it.
    wander_[set].state.writeAddress = static_cast<uint16_t>(address);
    wander_[set].active = true;
    return true;
}

bool CCaptures::Wander(int set, CWanderState* state)
{
    if (!validSet(set))
        return false;
    wander_[set].active = true;
    *state = wander_[set].state;
    return true;
}

bool CCaptures::SetWanderFeed(int set, const CWanderFeed& feed)
{
    // At most one full turn of the ring per tick, so a tick never overwrites records it has just
    // written.
    if (!validSet(set) || feed.perTick > kWanderSlots)
        return false;
    wander_[set].feed = feed;
    wander_[set].active = true;
    return true;
}

bool CCaptures::WanderFeed(int set, CWanderFeed* feed)
{
    if (!validSet(set))
        return false;
    wander_[set].active = true;
    *feed = wander_[set].feed;
    return true;
}

bool CCaptures::SetAudioPoints(int set, uint32_t index, const std::vector<int16_t>& points)
{
    // The same order of tests as in SetPulsePoints, for the same reason.
    if (!validSet(set) || index > kAudioPoints || points.size() > kAudioPoints - index)
        return false;
    std::copy(points.begin(), points.end(), audio_[set].points.begin() + index);
    audio_[set].active = true;
    return true;
}

bool CCaptures::SetAudioComplete(int set, bool complete)
{
    if (!validSet(set))
        return false;
    // A countdown under way is left running and can still set the flag at a later tick.
    audio_[set].state.complete = complete;
    audio_[set].active = true;
    return true;
}

bool CCaptures::Audio(int set, CAudioState* state)
{
    if (!validSet(set))
        return false;
    audio_[set].active = true;
    *state = audio_[set].state;
    return true;
}

bool CCaptures::SetAudioReadyTicks(int set, uint32_t ticks)
{
    if (!validSet(set))
        return false;
    // Takes effect at the next write reset. A countdown under way keeps its old length, except
    // that 0 cancels it.
    audio_[set].readyTicks = ticks;
    if (ticks == 0)
        audio_[set].ticksLeft = 0;
    audio_[set].active = true;
    return true;
}

bool CCaptures::AudioReadyTicks(int set, uint32_t* ticks)
{
    if (!validSet(set))
        return false;
    audio_[set].active = true;
    *ticks = audio_[set].readyTicks;
    return true;
}

bool CCaptures::PushVoice(int set, const std::vector<uint8_t>& bytes, uint32_t* taken)
{
    if (!validSet(set))
        return false;
    CVoice& v = voice_[set];
    v.active = true;
    *taken = 0;
    // A held reset is a valid state, so the call succeeds with nothing taken.
    if (v.state.resetHeld)
        return true;
    for (uint8_t b : bytes) {
        v.ring[v.state.writeAddress] = b;
        // Wraps over the oldest bytes without regard to the read address; a list longer than the
        // ring overwrites its own start and still counts in full.
        v.state.writeAddress = static_cast<uint16_t>((v.state.writeAddress + 1) % kVoiceRingBytes);
    }
    *taken = static_cast<uint32_t>(bytes.size());
    return true;
}

bool CCaptures::Voice(int set, CVoiceState* state)
{
    if (!validSet(set))
        return false;
    // Activating on a query lets a client read the address registers before any voice byte has
    // been pushed.
    voice_[set].active = true;
    *state = voice_[set].state;
    return true;
}

}  // namespace usbsim
