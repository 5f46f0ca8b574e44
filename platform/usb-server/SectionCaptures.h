#pragma once
// The SDH section receiver's capture hardware, for each of the two area
// sets: the overhead capture memories behind their address and data
// registers (STM-1, STM-4, STM-16 and the STM-16 trace memory) and the
// protection-switching (K1/K2) event ring with its last-write index.
//
// A memory answers its data register only once a test has set it up; until
// then the register is a plain read-plane byte. Not thread-safe: the module
// model calls it under its own lock.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

enum class ESohMemory { Stm1, Stm4, Stm16, Stm16Trace };

constexpr uint32_t kApsRingEntries = 2048;

struct CApsEntry {
    uint16_t value = 0;
    uint16_t frames = 0;
};

// Entries the module writes into the ring on every tick: perTick of them,
// the first with the value next, each following one step more; the frame
// count runs on by one per entry.
struct CApsFeed {
    uint32_t perTick = 0;
    uint16_t next = 0;
    uint16_t step = 0;
};

class CSectionCaptures {
public:
    CSectionCaptures();

    // "stm1", "stm4", "stm16", "trace16"; false for another name.
    static bool MemoryByName(const std::string& name, ESohMemory* memory);

    // --- The wire side: true when an active memory or ring answered.
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value);
    void Tick();

    // --- The test side. Sets are 0 or 1; out-of-range arguments return false
    // and change nothing. Each call makes its memory or the ring active.
    bool SetMemory(int set, ESohMemory memory, uint32_t address, const std::vector<uint8_t>& bytes);
    // Writes the entry after the last-write index and moves the index on.
    bool PushAps(int set, const CApsEntry& entry);
    bool SetApsEntry(int set, uint32_t index, const CApsEntry& entry);
    // The register shows the whole 16 bits; the hardware keeps it below 2048.
    bool SetApsLastWrite(int set, uint16_t index);
    bool ApsLastWrite(int set, uint16_t* index);
    bool SetApsFeed(int set, const CApsFeed& feed);

private:
    struct CMemory {
        bool active = false;
        std::vector<uint8_t> bytes;
    };
    struct CAps {
        bool active = false;
        std::vector<CApsEntry> ring;
        uint16_t lastWrite = 0;
        uint16_t frames = 0;
        CApsFeed feed;
    };

    std::array<std::array<CMemory, 4>, 2> memories_;
    std::array<CAps, 2> aps_;
};

}  // namespace usbsim
