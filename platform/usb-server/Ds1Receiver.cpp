/*
 * Each tick compares a hand-set line pattern with the two detectors' programmed codes and sets or
 * clears two status bits in the read plane; reads of the data register are answered from a per-set
 * byte array. The setters change only this object's own state, so a new pattern shows in the
 * status register no earlier than the next Tick, while new timeslot bytes show at the next Read.
 */
#include "platform/usb-server/Ds1Receiver.h"

#include <algorithm>
#include <bitset>
#include <numeric>

#include "platform/usb-server/CellRegisters.h"
#include "platform/usb-server/ModuleRegisters.h"

namespace usbsim {

namespace {

constexpr size_t kMaxPattern = 128;

}  // namespace

bool repeatsCode(const std::string& line, const std::string& code)
{
    if (line.empty() || code.empty())
        return false;
    // The least common multiple of the two lengths, after which both repeat together, so comparing
    // further adds nothing. A 6-bit line and a 4-bit code need 6 / 2 * 4 = 12 bits.
    const size_t period = line.size() / std::gcd(line.size(), code.size()) * code.size();
    for (size_t shift = 0; shift < line.size(); ++shift) {
        bool same = true;
        for (size_t i = 0; i < period && same; ++i)
            same = line[(i + shift) % line.size()] == code[i % code.size()];
        if (same)
            return true;
    }
    return false;
}

std::string detectorCode(const CCellRegisters& cells, uint16_t address, int length)
{
    std::bitset<kCells> bits;
    if (!cells.Cells(address, &bits))
        return {};
    std::string code;
    for (int k = length - 1; k >= 0; --k)
        code += bits[static_cast<size_t>(k)] ? '1' : '0';
    return code;
}

bool CDs1Receiver::Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const
{
    for (int set = 0; set < 2; ++set) {
        const CSet& s = sets_[set];
        if (!s.active || address != receiveAddress(set, kDs1TsData))
            continue;
        const uint16_t at = receiveAddress(set, kDs1TsAddress);
        const uint32_t index = writePlane[at] | static_cast<uint32_t>(writePlane[at + 1]) << 8;
        *value = index < kDs1Timeslots ? s.bytes[index] : 0;
        return true;
    }
    return false;
}

void CDs1Receiver::Tick(const uint8_t* writePlane, const CCellRegisters& cells, uint8_t* readPlane)
{
    for (int set = 0; set < 2; ++set) {
        CSet& s = sets_[set];
        if (!s.handSet)
            continue;
        const uint8_t lengths = writePlane[receiveAddress(set, kDs1InbandLength)];
        const std::string up = detectorCode(cells, receiveAddress(set, kDs1InbandUpCells), (lengths & 0x0F) + 1);
        const std::string down = detectorCode(cells, receiveAddress(set, kDs1InbandDownCells), (lengths >> 4) + 1);
        uint8_t& status = readPlane[receiveAddress(set, kDs1EmulStatus)];
        status = static_cast<uint8_t>(status & ~0x03);
        if (repeatsCode(s.inband, up))
            status |= 0x01;
        if (repeatsCode(s.inband, down))
            status |= 0x02;
        // With the pattern gone no code can match, so this tick cleared both bits; dropping the
        // flag now leaves them to other writers on later ticks.
        s.handSet = !s.inband.empty();
    }
}

bool CDs1Receiver::SetTimeslots(int set, uint32_t offset, const std::vector<uint8_t>& bytes)
{
    // The offset is tested first so that the subtraction cannot wrap. Offset 20 leaves room for 4
    // bytes.
    if (set < 0 || set >= 2 || offset > kDs1Timeslots || bytes.size() > kDs1Timeslots - offset)
        return false;
    CSet& s = sets_[set];
    s.active = true;
    std::copy(bytes.begin(), bytes.end(), s.bytes.begin() + offset);
    return true;
}

bool CDs1Receiver::SetInband(int set, const std::string& pattern)
{
    if (set < 0 || set >= 2 || pattern.size() > kMaxPattern || pattern.find_first_not_of("01") != std::string::npos)
        return false;
    sets_[set].inband = pattern;
    sets_[set].handSet = true;
    return true;
}

}  // namespace usbsim
