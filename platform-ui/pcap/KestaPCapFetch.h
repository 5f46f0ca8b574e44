// How the result tabs read a packet from the open capture file: the
// capture client's readers by default; tests put a reader of a fixture
// file in their place. Both answer 0 or -1 and leave their outputs alone
// on failure.
#pragma once

#include <cstdint>

struct SKestaPCapFetch {
    // kind 0 the trace record, 1 the frame detail record (188-byte image).
    int (*record)(int file, int32_t position, int kind, void* image);
    // lines of 128 bytes each, on the heap; the caller frees the buffer.
    int (*payload)(int file, int32_t position, int32_t* lines, char** buffer);
};

// The readers in use.
const SKestaPCapFetch& kestaPCapFetch();
// Puts readers in place; the ones before. A null reader is the client's.
SKestaPCapFetch kestaPCapSetFetch(const SKestaPCapFetch& fetch);
