// Engine records built byte by byte as the engine sends them (4104 bytes,
// little-endian), and a socket pair to send them over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wsatest {

constexpr int kRecordBytes = 4104;

std::vector<uint8_t> recordBytes(int type, int32_t count, const std::vector<int32_t>& words);
// A sample record whose `count` words all read `dbm`.
std::vector<uint8_t> flatSweep(int32_t count, int32_t dbm);

class CSocketPair {
public:
    CSocketPair();
    ~CSocketPair();
    int reader() const { return m_fd[0]; }
    // Writes all the bytes to the other end.
    void send(const std::vector<uint8_t>& bytes, size_t from = 0, size_t to = SIZE_MAX) const;
    void closeWriter();

private:
    int m_fd[2] = {-1, -1};
};

}  // namespace wsatest
