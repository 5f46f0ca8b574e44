#include "platform/daemons/IpcUnit.h"

#include <cstring>

namespace daemonsim {

namespace {

const uint8_t kMagic[8] = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};

}  // namespace

uint32_t getLe32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

void putLe32(uint8_t* p, uint32_t value)
{
    p[0] = static_cast<uint8_t>(value);
    p[1] = static_cast<uint8_t>(value >> 8);
    p[2] = static_cast<uint8_t>(value >> 16);
    p[3] = static_cast<uint8_t>(value >> 24);
}

std::vector<uint8_t> buildUnit(int32_t type, int32_t port, uint32_t cookie, const std::vector<uint8_t>& payload)
{
    std::vector<uint8_t> unit(kUnitHeader + payload.size(), 0);
    std::memcpy(unit.data(), kMagic, sizeof kMagic);
    putLe32(&unit[8], static_cast<uint32_t>(unit.size()));
    putLe32(&unit[12], static_cast<uint32_t>(type));
    putLe32(&unit[16], cookie);
    putLe32(&unit[20], static_cast<uint32_t>(port));
    if (!payload.empty())
        std::memcpy(&unit[kUnitHeader], payload.data(), payload.size());
    return unit;
}

bool parseUnit(const uint8_t* data, size_t size, SUnitHeader* header, std::string* why)
{
    auto no = [why](const char* reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (size < kUnitHeader)
        return no("shorter than a header");
    if (std::memcmp(data, kMagic, sizeof kMagic) != 0)
        return no("bad magic");
    const uint32_t length = getLe32(data + 8);
    if (length < kUnitHeader || length > size)
        return no("bad length");
    header->length = length;
    header->type = static_cast<int32_t>(getLe32(data + 12));
    header->cookie = getLe32(data + 16);
    header->port = static_cast<int32_t>(getLe32(data + 20));
    return true;
}

}  // namespace daemonsim
