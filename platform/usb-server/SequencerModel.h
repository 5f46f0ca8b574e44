#pragma once
// The pointer sequencers of each transmit area: AU, TU-3, TU-12 and TU-11.
// Each has a 512-word program RAM behind a 32-bit data register, an
// address register (bits 0-8, with the reset in bit 9) and a write strobe:
// a 0 written to the strobe stores the data word at the address. Reset 1
// holds the sequencer at address 0 with an empty count stack (and empties
// its action log); released, it runs one word per step from address 0,
// 800 steps a tick: NOP, INC, DEC, NDF (its value word then runs as a NOP),
// JUMP, LOAD (pushes its count) and JUMPNZ (counts the top down and jumps
// while it is not 0; at 0 pops it and goes on). Its 16-bit program counter
// reads at the data register's offset. Every INC, DEC and NDF is logged
// with the step it ran at. A sequencer takes part once its address register
// or strobe has been written (the engine drives it); until then it stands
// and its data register is a plain read-plane byte.
// Not thread-safe: the module model calls it under its own lock.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

enum class ESequencer { Au, Tu3, Tu12, Tu11 };

constexpr uint32_t kSequencerWords = 512;
constexpr uint32_t kSequencerStepsPerTick = 800;
// Kept of a run's actions; later ones are counted only.
constexpr uint32_t kSequencerLogMax = 65536;

enum class ESequencerAction : uint8_t { Inc, Dec, Ndf };

struct CSequencerAction {
    uint64_t step = 0;  // steps since the release, the action's own included
    ESequencerAction action = ESequencerAction::Inc;
    uint16_t value = 0;  // NDF: the new pointer
};

struct CSequencerState {
    uint16_t pc = 0;
    bool reset = false;
    uint64_t steps = 0;  // since the release
};

class CSequencerModel {
public:
    CSequencerModel();

    // "au", "tu3", "tu12", "tu11"; false for another name.
    static bool ByName(const std::string& name, ESequencer* sequencer);
    static std::string Names();

    // --- The wire side.
    // A transmit-area write: the strobe and the reset bit act here.
    void Written(uint16_t address, const uint8_t* writePlane);
    // The program counter's bytes at a data register; false elsewhere.
    bool Read(uint16_t address, uint8_t* value) const;
    void Tick();

    // --- The test side; sets are 0 or 1.
    CSequencerState State(int set, ESequencer sequencer) const;
    // count words from address on; false beyond the RAM.
    bool Ram(int set, ESequencer sequencer, uint32_t address, uint32_t count, std::vector<uint32_t>* words) const;
    // The actions logged from index from on; *total: how many ran since the release.
    std::vector<CSequencerAction> Actions(int set, ESequencer sequencer, uint32_t from, uint64_t* total) const;
    // How many actions of a kind it ran since the module started, resets or not.
    uint64_t Count(int set, ESequencer sequencer, ESequencerAction action) const;

private:
    struct CSequencer {
        std::vector<uint32_t> ram;
        std::vector<uint32_t> stack;
        std::vector<CSequencerAction> log;
        uint64_t logged = 0;
        std::array<uint64_t, 3> counts{};  // by ESequencerAction
        uint64_t steps = 0;
        uint16_t pc = 0;
        bool reset = false;
        bool active = false;
    };
    void Step(CSequencer& s);
    void Log(CSequencer& s, ESequencerAction action, uint16_t value);

    std::array<std::array<CSequencer, 4>, 2> sequencers_;
};

}  // namespace usbsim
