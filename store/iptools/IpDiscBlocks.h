// The network discovery's blocks beyond their rows: the setup's defaults
// and the device table of a result, 254 entries of stIPC_NWDISC_device in
// its devices bytes. A count or an index from a report or a document is
// used only within the table.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstring>

constexpr int KESTA_NWDISC_DEVICES = 254;

// Subnet indexes 1 to 254, found by an ARP sweep, no further phase; 0, or
// -1 for null.
inline int kesta_disc_init_setup(stIPC_NWDISC_setup* setup)
{
    if (!setup)
        return -1;
    *setup = {};
    setup->set_subnet_begin(1);
    setup->set_subnet_end(KESTA_NWDISC_DEVICES);
    setup->set_arp(1);
    return 0;
}

// totaldevs as at least 0 and at most the table's 254.
inline int kesta_disc_devcount(const stIPC_NWDISC_result& r)
{
    const int n = r.totaldevs();
    return n < 0 ? 0 : n > KESTA_NWDISC_DEVICES ? KESTA_NWDISC_DEVICES : n;
}

// Entry i (0 to 253) in place, or null outside the table.
inline uint8_t* kesta_disc_entry(stIPC_NWDISC_result* r, int i)
{
    return r && i >= 0 && i < KESTA_NWDISC_DEVICES ? r->devices() + i * stIPC_NWDISC_device::kSize : nullptr;
}

// Entry i as a copy (zero outside the table), and written back; nothing
// outside the table.
inline stIPC_NWDISC_device kesta_disc_device(const stIPC_NWDISC_result& r, int i)
{
    stIPC_NWDISC_device d;
    if (i >= 0 && i < KESTA_NWDISC_DEVICES)
        std::memcpy(d.wire, r.devices() + i * stIPC_NWDISC_device::kSize, stIPC_NWDISC_device::kSize);
    return d;
}
inline void kesta_disc_setdevice(stIPC_NWDISC_result* r, int i, const stIPC_NWDISC_device& d)
{
    if (uint8_t* at = kesta_disc_entry(r, i))
        std::memcpy(at, d.wire, stIPC_NWDISC_device::kSize);
}
