// The report tables of the ARP wizard: the setup, whose addresses are the
// subnet indexes past the network of an IPv4 status ("0.0.0.0" without
// one), and the record table. The anchor is not used; 0, or -1 for a null
// block or stream.
#pragma once

#include "store/iptools/IpArpTable.h"
#include "store/iptools/IpBlocks.h"

#include <cstdio>

int html_dumpsetup_iparpwiz(const stIPC_ARPWIZ_setup* setup, const stIPC_IPV4_result* status, FILE* out,
                            const char* anchor, int size);
// count records from records (none for a count below 1).
int html_dumpresult_iparpwiz1(int count, const stIPC_ARPWIZ_record* records, FILE* out, const char* anchor, int size);
// The valid records of a table.
int html_dumpresult_arptable(const CKestaArpTable* table, FILE* out, const char* anchor, int size);
