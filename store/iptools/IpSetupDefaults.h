// The defaults of a fresh network setup, block by block; each takes a
// cleared block and returns 0, or -1 for null.
#pragma once

#include "store/iptools/IpBlocks.h"

// All zero, then network mode IPv4, automatic negotiation at 100 Mbit/s
// full duplex, flow control both ways and the default MAC address chosen.
int kestainit_iptools_portset(stIPC_ETHPORT_setup* block);
int ip_init_pppoe(stIPC_PPPoE_setup* block);
// The host name option names the unit by its store port.
int ip_init_ipv4(stIPC_IPV4_setup* block, int port);
int ip_init_ipv6(stIPC_IPV6_setup* block);
