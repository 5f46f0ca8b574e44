#pragma once
// The module's capture hardware, for each of the two area sets: the pulse
// captures (points addressed by index), the wander ring (512 records of nine
// bytes and its write address), the audio capture (points and its complete
// flag) and the received voice ring (2048 bytes).
//
// A capture answers its registers only once a test has set it up (any of
// its settings or queries); until then they are plain read-plane bytes, as
// for every other register. Not thread-safe: the module model calls it
// under its own lock.

#include <array>
#include <cstdint>
#include <vector>

namespace usbsim {

constexpr int kCaptureSets = 2;  // set 0: "DTX"/"DRX", set 1: "DTX2"/"DRX2"
constexpr int kPulseUnits = 2;   // 0: registers 0x030-0x033, 1: 0x040-0x043 of the receive area
constexpr uint32_t kPulsePoints = 2048;
constexpr uint32_t kWanderSlots = 512;
constexpr uint32_t kWanderRecordBytes = 9;
constexpr uint32_t kAudioPoints = 8192;
constexpr uint32_t kVoiceRingBytes = 2048;

using CWanderRecord = std::array<uint8_t, kWanderRecordBytes>;

struct CPulseState {
    uint32_t starts = 0;  // start pulses the hardware saw
    uint32_t short_ = 0;  // a 1 taken back by a 0 in the same batch, without a delay between
};

struct CWanderState {
    uint16_t writeAddress = 0;
    uint32_t resets = 0;
};

// Records the module writes into the wander ring on every tick: perTick of
// them, the first holding the count next, each following one step more.
struct CWanderFeed {
    uint32_t perTick = 0;
    int64_t next = 0;
    int32_t step = 0;
};

struct CAudioState {
    bool complete = false;
    uint32_t readIndex = 0;
    uint32_t writeResets = 0;
};

struct CVoiceState {
    uint16_t writeAddress = 0;
    uint16_t readAddress = 0;
    bool autoIncrement = false;
    bool resetHeld = false;
};

class CCaptures {
public:
    CCaptures();

    // --- The wire side. Read: true when an active capture answered the
    // address (then *value). Written: after the write plane took the byte.
    bool Read(uint16_t address, uint8_t* value);
    void Written(uint16_t address, uint8_t value, const uint8_t* writePlane);
    // An end of batch or a delay opcode: a start pulse written so far has
    // been held long enough for the hardware to see it.
    void Boundary();
    // One hardware tick: the wander feeds write their records, a capture
    // under way moves on towards complete.
    void Tick();

    // --- The test side. Sets are 0 or 1; out-of-range arguments return false
    // and change nothing. Each call makes its capture active.
    bool SetPulsePoints(int set, int unit, uint32_t index, const std::vector<uint16_t>& points);
    bool Pulse(int set, int unit, CPulseState* state);

    // Writes a record at the write address and moves the address on.
    bool PushWander(int set, const CWanderRecord& record);
    bool SetWanderSlot(int set, uint32_t slot, const CWanderRecord& record);
    bool WanderSlot(int set, uint32_t slot, CWanderRecord* record);
    bool SetWanderAddress(int set, uint32_t address);
    bool Wander(int set, CWanderState* state);
    // A record holds the count as 72-bit two's complement, low byte first.
    bool SetWanderFeed(int set, const CWanderFeed& feed);
    bool WanderFeed(int set, CWanderFeed* feed);

    bool SetAudioPoints(int set, uint32_t index, const std::vector<int16_t>& points);
    bool SetAudioComplete(int set, bool complete);
    bool Audio(int set, CAudioState* state);
    // A capture started by a write reset completes that many ticks later;
    // 0: only SetAudioComplete completes it (also the capture under way).
    bool SetAudioReadyTicks(int set, uint32_t ticks);
    bool AudioReadyTicks(int set, uint32_t* ticks);

    // Bytes the line delivers into the ring at its write address; none while
    // the write address is held in reset. *taken: how many went in.
    bool PushVoice(int set, const std::vector<uint8_t>& bytes, uint32_t* taken);
    bool Voice(int set, CVoiceState* state);

private:
    struct CPulse {
        bool active = false;
        std::vector<uint16_t> points;
        uint16_t index = 0;  // the address register
        bool high = false;   // a 1 is on the start register
        bool held = false;   // ... and a batch boundary passed since
        CPulseState state;
    };
    struct CWander {
        bool active = false;
        std::vector<CWanderRecord> slots;
        uint32_t readSlot = 0;
        bool resetHigh = false;
        CWanderState state;
        CWanderFeed feed;
    };
    struct CAudio {
        bool active = false;
        std::vector<int16_t> points;
        uint8_t lastControl = 0;
        CAudioState state;
        uint32_t readyTicks = 0;  // ticks from a write reset to complete; 0: never by itself
        uint32_t ticksLeft = 0;   // of the capture under way
    };
    struct CVoice {
        bool active = false;
        std::vector<uint8_t> ring;
        CVoiceState state;
    };

    std::array<std::array<CPulse, kPulseUnits>, kCaptureSets> pulse_;
    std::array<CWander, kCaptureSets> wander_;
    std::array<CAudio, kCaptureSets> audio_;
    std::array<CVoice, kCaptureSets> voice_;

    void Push(CWander& wander, const CWanderRecord& record);
};

}  // namespace usbsim
