/*
 * Writes and checks the fixed header in front of an IPC payload, with the same byte offsets on
 * both sides.
 */
#include "client/IpcUnit.h"

#include "store/StoreWire.h"

#include <cstring>

namespace {

const unsigned char kMagic[8] = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};

}  // namespace

void kesta_ipc_put_header(unsigned char* out, int32_t type, int32_t port, uint32_t cookie, uint32_t size)
{
    std::memcpy(out, kMagic, sizeof kMagic);
    // The stored length counts the header: a payload of 4 bytes gives 36.
    qostore_put32(out + 8, static_cast<int32_t>(size + KESTA_IPC_HEADER_SIZE));
    qostore_put32(out + 12, type);
    qostore_put32(out + 16, static_cast<int32_t>(cookie));
    qostore_put32(out + 20, port);
    qostore_put32(out + 24, 0);
    qostore_put32(out + 28, 0);
}

int kesta_ipc_get_header(const unsigned char* in, size_t size, kesta_ipc_unit* out)
{
    // Must come first, as the reads below reach into the first 24 bytes. A refusal leaves out
    // untouched.
    if (size < KESTA_IPC_HEADER_SIZE)
        return 21;
    if (std::memcmp(in, kMagic, sizeof kMagic) != 0)
        return 22;
    const uint32_t length = static_cast<uint32_t>(qostore_get32(in + 8));
    // The lower bound keeps length minus 32 from wrapping. A datagram may be longer than its unit:
    // length 40 in 48 bytes passes.
    if (length < KESTA_IPC_HEADER_SIZE || length > size)
        return 23;
    out->length = length;
    out->type = qostore_get32(in + 12);
    out->cookie = static_cast<uint32_t>(qostore_get32(in + 16));
    out->port = qostore_get32(in + 20);
    return 0;
}
