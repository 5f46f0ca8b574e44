// Expected wire images written byte by byte at the offsets of the ring
// formats, independent of the code's own rows.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

namespace voiptest {

class CWire {
public:
    explicit CWire(size_t size) : m_bytes(size, 0) {}
    CWire& le(size_t at, int width, uint32_t v)
    {
        for (int i = 0; i < width; ++i)
            m_bytes.at(at + i) = static_cast<uint8_t>(v >> (8 * i));
        return *this;
    }
    CWire& text(size_t at, const char* t)
    {
        std::memcpy(&m_bytes.at(at), t, std::strlen(t));
        return *this;
    }
    CWire& bytes(size_t at, const std::vector<uint8_t>& b)
    {
        std::memcpy(&m_bytes.at(at), b.data(), b.size());
        return *this;
    }
    const std::vector<uint8_t>& get() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};

// The first offset where two images differ, or -1.
inline long firstDifference(const uint8_t* a, const std::vector<uint8_t>& b)
{
    for (size_t i = 0; i < b.size(); ++i)
        if (a[i] != b[i])
            return static_cast<long>(i);
    return -1;
}

}  // namespace voiptest
