#pragma once
// The OTU-1 receiver's memories, for each of the two area sets: the 56-byte
// overhead memory (frame rows 1 to 4, columns 1 to 14), the 512-byte trace
// memory (byte b of the 64-byte trail trace of level t at 8 * b + t: 0 the
// OTU section, 1 to 6 the tandem connections 6 to 1, 7 the ODU path) and the
// 256-byte FTFL message. A read of a data register answers the byte at the
// address last written to its address register; an address outside a
// memory reads 0. As with the captures, a set's memories answer only once a
// test has set them up (any of the test-side calls); until then the data
// registers are plain read-plane bytes. Not thread-safe: the module model
// calls it under its lock.

#include <array>
#include <cstdint>
#include <vector>

namespace usbsim {

constexpr uint32_t kOtnOhMemory = 56;
constexpr uint32_t kOtnOhRows = 4;
constexpr uint32_t kOtnOhMemoryColumns = 14;
constexpr uint32_t kOtnTraceMemory = 512;
constexpr uint32_t kOtnTraceLevels = 8;
constexpr uint32_t kOtnTraceBytes = 64;
constexpr uint32_t kOtnFtflMemory = 256;

class COtnMemories {
public:
    COtnMemories();

    // The wire side: true when address is one of the data registers (then *value).
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const;

    // The test side; out-of-range arguments return false and change nothing.
    bool SetOverhead(int set, uint32_t index, const std::vector<uint8_t>& bytes);
    bool Overhead(int set, uint32_t index, uint8_t* value) const;
    bool SetTrace(int set, uint32_t level, uint32_t offset, const std::vector<uint8_t>& bytes);
    bool Trace(int set, uint32_t level, std::vector<uint8_t>* bytes) const;
    // The trace memory as the wire addresses it, from address offset on.
    bool SetTraceMemory(int set, uint32_t offset, const std::vector<uint8_t>& bytes);
    bool SetFtfl(int set, uint32_t offset, const std::vector<uint8_t>& bytes);
    bool Ftfl(int set, uint32_t offset, uint8_t* value) const;

private:
    struct CSet {
        bool active = false;
        std::vector<uint8_t> overhead;
        std::vector<uint8_t> trace;
        std::vector<uint8_t> ftfl;
    };
    // The set's memories, made to answer; null for no such set.
    CSet* Activate(int set) const;

    mutable std::array<CSet, 2> sets_;
};

}  // namespace usbsim
