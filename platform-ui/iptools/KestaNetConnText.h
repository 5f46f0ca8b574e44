// The texts the connection-status tabs (and the dial-up status tab) share:
// the caption of a connection step and the text of a DHCP lease.
#pragma once

#include <cstddef>
#include <cstdint>

// "PASS", "FAILED", "In Progress...", "N/A"; the empty text for every other
// value (unknown, invalid parameter, init, out of range). Never null.
const char* fillStepStatusStr(int32_t step);

// The lease in seconds as "%d days %d hours %d minutes %d seconds " with the
// zero parts left out (each part ends in a blank); all 32 bits set is
// "Infinity"; zero or below is empty. Writes at most size bytes; returns buf.
char* fillLeaseTimeStr(uint32_t lease, char* buf, size_t size);
