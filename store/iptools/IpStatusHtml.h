// The report tables of the status blocks: one table each at the font size
// given; the anchor is passed on and not printed. 0, or -1 for a null
// block or stream (nothing written).
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdio>
#include <string>

int html_dumpresult_ipaddr(const stIPC_IPV4_result* status, FILE* out, const char* anchor, int size);
int html_dumpresult_ipaddrv6(const stIPC_IPV6_result* status, FILE* out, const char* anchor, int size);
int html_dumpresult_pppoe(const stIPC_PPPoE_result* status, FILE* out, const char* anchor, int size);

// The caption of a PPPoE step into text (32 bytes): "PASS", "FAILED",
// "In Progress...", "N/A", or "&nbsp;" for any other step. 0.
int _pppoe_step_to_caption(int step, char* text);
// The cell of a DHCP lease of seconds: "1 days 2 hours 3 minutes 4 seconds "
// (the parts above 0), empty for 0 or less (the infinite lease, all bits
// set, included).
std::string ip_lease_text(int32_t seconds);
