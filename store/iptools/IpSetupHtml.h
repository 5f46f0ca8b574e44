// The report tables of the setup blocks. Each writes one table (the VLAN
// table nested inside the others) with its rows at the font size given;
// the anchor is passed on and not printed. A type or authentication value
// outside the listed ones leaves the table empty and answers -1, as do a
// null block or stream (nothing written); else 0.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdio>

// The title row of count (none outside 0 to 3) and one row per tag in use,
// at most four; -1 without tags (the title row still written).
int html_dumpsetup_vlan(int count, const st8021Q_VlanInfo* tags, FILE* out, const char* anchor, int size);
int html_dumpsetup_ipaddr(const stIPC_IPV4_setup* block, FILE* out, const char* anchor, int size);
int html_dumpsetup_ipaddrv6(const stIPC_IPV6_setup* block, FILE* out, const char* anchor, int size);
// The password shows as eight asterisks when one is set: never its text.
int html_dumpsetup_pppoe(const stIPC_PPPoE_setup* block, FILE* out, const char* anchor, int size);
