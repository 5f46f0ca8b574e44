#pragma once
// The APS sensor memory of the receiver, for each of the two area sets
// (receive offsets): a circular memory of 16384 one-byte entries whose
// current address (read-only 16 bits at 0x100) moves on by one entry a
// millisecond, 100 a tick, writing bit 0 of each entry as the selected
// defect was present in that millisecond. The address to read is the
// write-only 16-bit register 0x101, the entry there the read-only 0x102.
// The sensor selection (write-only 0x100, bits 0-5) is a plain write-plane
// byte; it picks which of the line's defects (Sense) the entries record.
//
// A set's memory answers only once a test has set it up; until then its
// registers are plain read-plane bytes. Not thread-safe: the module model
// calls it under its lock.

#include <array>
#include <cstdint>
#include <vector>

namespace usbsim {

constexpr uint32_t kApsMemoryEntries = 16384;
constexpr uint32_t kApsEntriesPerTick = 100;

// A defect still to come: from after ms on (0: the next entry written),
// for length entries.
struct CApsDefect {
    uint64_t after = 0;
    uint64_t length = 0;
};

class CApsMemory {
public:
    CApsMemory();

    // --- The wire side: true when a set-up memory answered (then *value).
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const;
    void Tick(const uint8_t* writePlane);
    // The line (the loop cable) shows, or no longer shows, the defect that
    // selection code senses: the entries from the next tick on record it
    // while that code is selected. Sets the memory up.
    void Sense(int set, uint8_t code, bool defect);
    // The line shows that code's defect (an error it senses) in length
    // entries from after entries after the next one written on. Sets the
    // memory up.
    void SenseRun(int set, uint8_t code, uint64_t after, uint64_t length);

    // --- The test side. Sets are 0 or 1; out-of-range arguments return
    // false and change nothing. Each call sets the memory up.
    // The module writes ms more entries (a tick's worth is 100).
    bool Advance(int set, uint32_t ms);
    bool AddDefect(int set, const CApsDefect& defect);
    bool SetAddress(int set, uint32_t address);
    // The current address and the defects added by hand not yet written, in
    // the order added.
    bool State(int set, uint16_t* address, std::vector<CApsDefect>* defects);

private:
    struct CSet {
        bool active = false;
        std::vector<uint8_t> entries;
        uint16_t address = 0;
        uint64_t written = 0;  // entries written since start
        uint64_t sensed = 0;   // by selection code: the line shows its defect
        uint8_t selected = 0;  // the selection code, as of the last tick
        struct CRun {
            uint64_t from;  // in entries written
            uint64_t length;
            int code;  // the selection code it is for; kAnyCode: whatever is selected
        };
        std::vector<CRun> defects;
    };
    static constexpr int kAnyCode = -1;
    std::array<CSet, 2> sets_;
};

}  // namespace usbsim
