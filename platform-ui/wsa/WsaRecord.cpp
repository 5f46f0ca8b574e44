#include "platform-ui/wsa/WsaRecord.h"

#include <sys/socket.h>

namespace wsa {

namespace {

int32_t word(const uint8_t* p)
{
    return static_cast<int32_t>(static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                                static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24);
}

}  // namespace

void decodeRecord(const uint8_t* bytes, SRecord* out)
{
    out->type = static_cast<int8_t>(bytes[0]);
    out->count = word(bytes + 4);
    for (int i = 0; i < RECORD_WORDS; ++i)
        out->v[i] = word(bytes + 8 + 4 * i);
    if (out->type == TYPE_SAMPLES && out->count > RECORD_WORDS)
        out->count = RECORD_WORDS;
    if (out->type == TYPE_SAMPLES && out->count < 0)
        out->count = 0;
}

bool CRecordReader::next(int fd, SRecord* out)
{
    if (fd < 0)
        return false;
    while (m_filled < RECORD_BYTES) {
        const ssize_t got = recv(fd, m_buffer + m_filled, RECORD_BYTES - m_filled, MSG_DONTWAIT);
        if (got < 1)
            return false;
        m_filled += static_cast<int>(got);
    }
    m_filled = 0;
    decodeRecord(m_buffer, out);
    return true;
}

}  // namespace wsa
