// CKestaIPCStream: IPC units reassembled from a byte stream (the module
// link). Whole units inside a chunk are handed on from the chunk itself; a
// unit cut by the chunk's end is collected in a buffer that grows to the
// unit's length rounded up to 32 bytes, and handed on once complete.
//
// Step codes (k counts the units met in the chunk from 0): 1 no data, 2 an
// empty chunk; k*100 + 1 / 21 a wrong magic, + 2 / 22 a length below 32,
// + 3 / 23 a length above kMaxUnit, + 11 / 31 no memory. Any failure drops
// what was collected and the rest of the chunk.
#pragma once

#include <cstdint>

class CKestaIPCStream {
public:
    // The longest unit taken; a longer one closes the link.
    static constexpr int32_t kMaxUnit = 131072;

    // Gets each complete unit (header and payload, its length field checked).
    using Deliver = int (*)(void* context, const unsigned char* unit);

    CKestaIPCStream() = default;
    ~CKestaIPCStream();
    CKestaIPCStream(const CKestaIPCStream&) = delete;
    CKestaIPCStream& operator=(const CKestaIPCStream&) = delete;

    // 0, or -1 with step() telling why.
    int feed(const unsigned char* data, int size, Deliver deliver, void* context);
    int step() const { return m_iStep; }
    // The last failure was a unit above kMaxUnit.
    bool tooLong() const { return m_iStep % 10 == 3; }
    int32_t collected() const { return m_iCollected; }
    int32_t capacity() const { return m_iCapacity; }
    void reset() { m_iCollected = 0; }
    void release();

private:
    int fail(int step);
    bool grow(int32_t size);

    int32_t m_iCollected = 0;
    int32_t m_iCapacity = 0;
    unsigned char* m_pBuffer = nullptr;
    int m_iStep = 0;
};
