// The network daemon's port settings (10104 with the 56-byte port block):
// the block is kept for its port, and every 20103 of that port from then
// on reports what it set: the block's speed and duplex under manual
// negotiation (automatic gives 1000 Mbit/s full duplex) and the MAC of its
// choice. A 10104 without payload is the status query and changes nothing.
#include "platform/daemons/IpcUnit.h"
#include "platform/daemons/KestaDaemons.h"

#include <algorithm>

namespace daemonsim {

namespace {

constexpr size_t kPortBlock = 56, kPortStatus = 28;
constexpr size_t kNeg = 12, kSpeed = 16, kDuplex = 20, kMacType = 36, kDefaultMac = 40, kManualMac = 48;
constexpr size_t kStatusSpeed = 8, kStatusDuplex = 12, kStatusMac = 20;

}  // namespace

void CKestaDaemons::KeepPortSetup(const SReceived& unit)
{
    if (unit.bytes.size() == kUnitHeader + kPortBlock)
        portBlocks_[unit.header.port].assign(unit.bytes.begin() + kUnitHeader, unit.bytes.end());
}

std::vector<uint8_t> CKestaDaemons::PortStatus(int32_t port, const std::vector<uint8_t>& record) const
{
    auto it = portBlocks_.find(port);
    if (it == portBlocks_.end() || record.size() < kPortStatus)
        return record;
    const uint8_t* block = it->second.data();
    std::vector<uint8_t> status = record;
    const bool manual = getLe32(block + kNeg) == 2;
    const uint32_t speed = getLe32(block + kSpeed), duplex = getLe32(block + kDuplex);
    putLe32(&status[kStatusSpeed], manual && speed >= 1 && speed <= 3 ? speed : 3);
    putLe32(&status[kStatusDuplex], manual && duplex >= 1 && duplex <= 2 ? duplex : 2);
    const uint8_t* mac = block + (getLe32(block + kMacType) == 2 ? kManualMac : kDefaultMac);
    std::copy(mac, mac + 6, status.begin() + kStatusMac);
    return status;
}

}  // namespace daemonsim
