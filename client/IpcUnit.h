// The IPC unit, the one wire form of every command and report: a 32-byte
// header (the magic "QUORIPC" and its zero, the total length, the type, the
// reply cookie, the port id, two reserved words written 0; 32-bit
// little-endian) and the payload behind it.
#pragma once

#include <cstddef>
#include <cstdint>

#define KESTA_IPC_HEADER_SIZE 32
// The most a tunnel sends: with the header, 64 KiB.
#define KESTA_IPC_MAX_PAYLOAD 65504

struct kesta_ipc_unit {
    uint32_t length;  // header included
    int32_t type;
    uint32_t cookie;  // the window the report goes to; 0 for the frame
    int32_t port;
};

// Writes the header for a payload of size bytes into out (32 bytes).
void kesta_ipc_put_header(unsigned char* out, int32_t type, int32_t port, uint32_t cookie, uint32_t size);
// Reads the header of a datagram of size bytes: 0, or the step that refuses
// it: 21 shorter than the header, 22 another magic, 23 a length below 32 or
// above the datagram.
int kesta_ipc_get_header(const unsigned char* in, size_t size, kesta_ipc_unit* out);
