// The network discovery's merge: the daemon's stream of reports 20120 and
// the port's Ethernet status 20103 into one result block. Every text taken
// from a report is read only inside its field and kept with its zero; a
// device index outside the table leaves the table alone. Nothing allocates.
#pragma once

#include "store/iptools/IpBlocks.h"

// One report: its counters, then by its phase its device (2), attribute
// (5), ping answer (8) or names (11) into the entry of its index; a first
// finished report (status 6) makes the summary, and every finished one
// sets both host counts. 0, or -1 changing nothing for null or fewer than
// 116 bytes.
int kesta_disc_merge_report(stIPC_NWDISC_result* result, const void* report, int length);
// The counts of servers, named hosts and distinct domains over the entries
// in use, added to those of the block; ipsubnets becomes 1.
void kesta_disc_summary(stIPC_NWDISC_result* result);
// The link speed (1 to 3) and duplex (1, 2) of a valid status (state 6),
// anything else as 0; 0, or -1 for null or fewer than 28 bytes.
int kesta_disc_merge_ethstat(stIPC_NWDISC_result* result, const void* status, int length);

// A text field of width bytes ended inside it: cut to width - 1 on a
// character boundary when no zero is there, the rest zeroed.
void kesta_disc_end_text(uint8_t* field, uint32_t width);
// The field holds "N/A" (read only inside it).
bool kesta_disc_is_na(const uint8_t* field, uint32_t width);
