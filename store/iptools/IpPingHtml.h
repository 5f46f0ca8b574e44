// The report tables of the ping blocks and the caption of a round-trip
// time. The anchor is not used; 0, or -1 for a null block or stream.
#pragma once

#include "store/iptools/IpBlocks.h"

#include <cstdio>

int html_dumpsetup_ipping(const stIPC_PING_setup* setup, FILE* out, const char* anchor, int size);
int html_dumpresult_ipping(const stIPC_PING_result* result, FILE* out, const char* anchor, int size);
// µs as ms with three decimals ("12.345") into text (64 bytes), or "N/A"
// for a value below 1. 0.
int strtrans_us2ms(int value, char* text);
