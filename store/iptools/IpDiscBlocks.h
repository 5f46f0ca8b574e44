// The network discovery's blocks beyond their rows: the setup's defaults
// and the device table of a result, 254 entries of stIPC_NWDISC_device in
// its devices bytes. A count or an index from a report or a document is
// used only within the table.
#pragma once

#include "store/iptools/IpBlocks.h"
#include "store/iptools/IpEntryTable.h"

constexpr int KESTA_NWDISC_DEVICES = 254;
using SKestaDiscDevices = SIpEntryTable<stIPC_NWDISC_device, KESTA_NWDISC_DEVICES>;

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
    return SKestaDiscDevices::count(r.totaldevs());
}

// Entry i (0 to 253) in place, or null outside the table.
inline uint8_t* kesta_disc_entry(stIPC_NWDISC_result* r, int i)
{
    return SKestaDiscDevices::at(r ? r->devices() : nullptr, i);
}

// Entry i as a copy (zero outside the table), and written back; nothing
// outside the table.
inline stIPC_NWDISC_device kesta_disc_device(const stIPC_NWDISC_result& r, int i)
{
    return SKestaDiscDevices::get(r.devices(), i);
}
inline void kesta_disc_setdevice(stIPC_NWDISC_result* r, int i, const stIPC_NWDISC_device& d)
{
    SKestaDiscDevices::set(r ? r->devices() : nullptr, i, d);
}
