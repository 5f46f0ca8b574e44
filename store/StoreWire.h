// Little-endian words and whole-record socket transfers of the store service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

inline void qostore_put32(unsigned char* p, int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    p[0] = static_cast<unsigned char>(u);
    p[1] = static_cast<unsigned char>(u >> 8);
    p[2] = static_cast<unsigned char>(u >> 16);
    p[3] = static_cast<unsigned char>(u >> 24);
}

inline int32_t qostore_get32(const unsigned char* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

// A received name field of size bytes, cut so that it always ends in a zero.
inline void qostore_get_name(const unsigned char* p, char* out, size_t size)
{
    std::memcpy(out, p, size);
    out[size - 1] = '\0';
}

// Sends every byte (no SIGPIPE when the peer is gone); false on failure.
bool qostore_send_all(int socket, const void* data, size_t size);
// Receives until size bytes arrived or the connection ends; the count.
size_t qostore_recv_full(int socket, void* data, size_t size);

// A transfer file of the store service: a fresh private file from
// qo_get_tmpnam, removed when the object goes.
class CStoreTransferFile {
public:
    CStoreTransferFile() = default;
    ~CStoreTransferFile();
    CStoreTransferFile(const CStoreTransferFile&) = delete;
    CStoreTransferFile& operator=(const CStoreTransferFile&) = delete;

    bool make();
    // Makes the file and writes the next length bytes of the socket into
    // it: 0, 41 when it cannot be made or written, 42 when the data stops short.
    int receive(int socket, int64_t length);
    const char* path() const { return m_path; }

private:
    char m_path[32] = {};
};

// Sends the rest of fd in pieces; the count sent.
int64_t qostore_send_file(int socket, int fd);
