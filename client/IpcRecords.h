// The root and network clients' records: the wire records of IpcRecords.def
// (store/records/RecordRows.h), and the in-process records they are kept in.
#pragma once

#define RECORD_FILE "client/IpcRecords.def"
#include "store/records/RecordStructs.inc"

// The last global status (report 20000), power and chassis reports, as the
// root client keeps them; 1024 bytes.
struct stKesta_global_status {
    int32_t seconds;  // since 1970
    int32_t word1;
    // The local time as the C library's broken-down time: seconds,
    // minutes, hours, day of month, month from 0, years since 1900, day of
    // week, day of year, daylight saving, offset from UTC, zone pointer.
    int32_t clock[11];
    stIPC_powerstat_status power;  // word 13
    int32_t reserved0[42];
    int32_t lumospec[24];  // word 64: the chassis part
    int32_t reserved1[168];
};
static_assert(sizeof(stKesta_global_status) == 1024, "global status record");

// The view choices the IP tools pages keep per port: 24 words.
struct stIPC_IPTOOLS_uiprof {
    int32_t words[24];
};
