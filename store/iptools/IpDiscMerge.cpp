#include "store/iptools/IpDiscMerge.h"

#include "store/iptools/IpDiscBlocks.h"

#include <cstring>

namespace {

constexpr char kNone[] = "N/A";

// The text of a field: its bytes up to its zero.
size_t textLength(const uint8_t* field, uint32_t width)
{
    const void* end = std::memchr(field, 0, width);
    return end ? static_cast<size_t>(static_cast<const uint8_t*>(end) - field) : width;
}

bool sameText(const uint8_t* a, const uint8_t* b, uint32_t width)
{
    const size_t n = textLength(a, width);
    return n == textLength(b, width) && std::memcmp(a, b, n) == 0;
}

// A text field of the report's device into the same field of the entry.
void copyText(uint8_t* entry, const uint8_t* device, uint32_t offset, uint32_t width)
{
    std::memcpy(entry + offset, device + offset, width);
    kesta_disc_end_text(entry + offset, width);
}

void endTexts(uint8_t* entry)
{
    kesta_disc_end_text(entry + stIPC_NWDISC_device::attribute_offset, stIPC_NWDISC_device::attribute_width);
    kesta_disc_end_text(entry + stIPC_NWDISC_device::machinename_offset, stIPC_NWDISC_device::machinename_width);
    kesta_disc_end_text(entry + stIPC_NWDISC_device::groupname_offset, stIPC_NWDISC_device::groupname_width);
}

}  // namespace

void kesta_disc_end_text(uint8_t* field, uint32_t width)
{
    if (!field || width == 0 || std::memchr(field, 0, width))
        return;
    uint32_t n = width - 1;
    // Back to the first byte of a character the cut would split.
    while (n > 0 && (field[n] & 0xC0) == 0x80)
        --n;
    std::memset(field + n, 0, width - n);
}

bool kesta_disc_is_na(const uint8_t* field, uint32_t width)
{
    const size_t n = sizeof kNone - 1;
    return textLength(field, width) == n && std::memcmp(field, kNone, n) == 0;
}

int kesta_disc_merge_report(stIPC_NWDISC_result* result, const void* report, int length)
{
    if (!result || !report || length < static_cast<int>(stIPC_NWDISC_report::kSize))
        return -1;
    // The report's own bytes are read in place: only its first 116 count.
    const uint8_t* wire = static_cast<const uint8_t*>(report);
    const auto word = [wire](uint32_t offset) { return static_cast<int32_t>(record_get_le(wire + offset, 4)); };
    stIPC_NWDISC_result& r = *result;
    r.set_status(word(stIPC_NWDISC_report::status_offset));
    r.set_phase(word(stIPC_NWDISC_report::phase_offset));
    r.set_txframes(word(stIPC_NWDISC_report::txframes_offset));
    r.set_rxframes(word(stIPC_NWDISC_report::rxframes_offset));
    r.set_rxerrors(word(stIPC_NWDISC_report::rxerrors_offset));
    r.set_devicesfound(word(stIPC_NWDISC_report::devicesfound_offset));
    r.set_networksfound(word(stIPC_NWDISC_report::networksfound_offset));

    const int index = word(stIPC_NWDISC_report::devindex_offset);
    const uint8_t* device = wire + stIPC_NWDISC_report::device_offset;
    // A device outside the table: its header only.
    if (uint8_t* entry = kesta_disc_entry(result, index)) {
        switch (r.phase()) {
        case 2:
            std::memcpy(entry, device, stIPC_NWDISC_device::kSize);
            endTexts(entry);
            r.set_totaldevs(index + 1);
            break;
        case 5:
            copyText(entry, device, stIPC_NWDISC_device::attribute_offset, stIPC_NWDISC_device::attribute_width);
            break;
        case 8:
            std::memcpy(entry + stIPC_NWDISC_device::ping_offset, device + stIPC_NWDISC_device::ping_offset,
                        stIPC_NWDISC_device::ping_width);
            break;
        case 11:
            copyText(entry, device, stIPC_NWDISC_device::machinename_offset, stIPC_NWDISC_device::machinename_width);
            copyText(entry, device, stIPC_NWDISC_device::groupname_offset, stIPC_NWDISC_device::groupname_width);
            break;
        default: break;
        }
    }

    if (r.status() == KESTA_STEP_PASS) {
        // Once a discovery: ipsubnets guards the counts until the block is
        // cleaned or loaded anew.
        if (r.ipsubnets() == 0)
            kesta_disc_summary(result);
        r.set_dev_host(r.devicesfound());
        r.set_net_host(r.devicesfound());
    }
    return 0;
}

void kesta_disc_summary(stIPC_NWDISC_result* result)
{
    if (!result)
        return;
    stIPC_NWDISC_result& r = *result;
    r.set_ipsubnets(1);
    const int count = kesta_disc_devcount(r);
    int32_t hosts = r.hosts(), servers = r.server(), domains = 0;
    constexpr uint32_t kGroup = stIPC_NWDISC_device::groupname_offset;
    constexpr uint32_t kGroupWidth = stIPC_NWDISC_device::groupname_width;
    for (int i = 0; i < count; ++i) {
        const uint8_t* entry = kesta_disc_entry(result, i);
        if (!kesta_disc_is_na(entry + stIPC_NWDISC_device::machinename_offset, stIPC_NWDISC_device::machinename_width))
            ++hosts;
        if (!kesta_disc_is_na(entry + stIPC_NWDISC_device::attribute_offset, stIPC_NWDISC_device::attribute_width))
            ++servers;
        const uint8_t* group = entry + kGroup;
        if (kesta_disc_is_na(group, kGroupWidth))
            continue;
        // Counted at its first entry only: a set without a container.
        bool seen = false;
        for (int j = 0; j < i && !seen; ++j) {
            const uint8_t* other = kesta_disc_entry(result, j) + kGroup;
            seen = sameText(group, other, kGroupWidth);
        }
        if (!seen)
            ++domains;
    }
    r.set_hosts(hosts);
    r.set_server(servers);
    r.set_domains(domains);
}

int kesta_disc_merge_ethstat(stIPC_NWDISC_result* result, const void* status, int length)
{
    if (!result || !status || length < static_cast<int>(stIPC_ETHPORT_status::kSize))
        return -1;
    stIPC_ETHPORT_status s;
    std::memcpy(s.data(), status, stIPC_ETHPORT_status::kSize);
    if (s.state() != KESTA_STEP_PASS)
        return 0;
    result->set_linkspeed(s.speed() >= 1 && s.speed() <= 3 ? s.speed() : 0);
    result->set_linkmode(s.duplex() >= 1 && s.duplex() <= 2 ? s.duplex() : 0);
    return 0;
}
