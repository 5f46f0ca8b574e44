// The report tables of the trace-route blocks: the setup and the hop
// table. The anchor is not used; 0, or -1 for a null block or stream.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdio>

int html_dumpsetup_iptrace(const stIPC_TRACERT_setup* setup, FILE* out, const char* anchor, int size);
// At most the table's 60 hops, whatever hop_num says.
int html_dumpresult_iptrace(const stIPC_TRACERT_result* result, FILE* out, const char* anchor, int size);
