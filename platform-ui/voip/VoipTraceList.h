// The trace ring's ready slots in slot order, each header and message copied
// within its field and terminated. A slot the daemon rewrites while it is
// copied may read mixed; the next refresh replaces it.
#pragma once

#include <cstdint>
#include <string>

constexpr int VOIP_TRACE_HEADER_SIZE = 80;
constexpr int VOIP_TRACE_MESSAGE_SIZE = 1200;
constexpr int VOIP_TRACE_RECORD_SIZE = 1280;

struct SVoipTraceEntry {
    char header[VOIP_TRACE_HEADER_SIZE];
    char message[VOIP_TRACE_MESSAGE_SIZE];
};

// Fills out (30 entries) from ring (null: none); returns the count.
int voipTraceCollect(const uint8_t* ring, SVoipTraceEntry* out);

// The file's bytes for the entries: n records of 1280 bytes.
std::string voipTraceRecords(const SVoipTraceEntry* entries, int n);
