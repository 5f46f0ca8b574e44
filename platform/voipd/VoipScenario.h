// What the VoIP daemon's stand-in answers to each command package: result
// units and trace slots, in the order they are to be written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kCmdSlot = 1140;
constexpr int kResultSlot = 584;
constexpr int kTraceSlot = 1284;

struct SScenarioOptions {
    std::string incomingCaller;  // a call comes in after each registration
    bool headsetFails = false;   // head-set on answers with type 7
};

struct SAnswers {
    std::vector<std::vector<uint8_t>> units;   // whole result slots, ready set
    std::vector<std::vector<uint8_t>> traces;  // whole trace slots, ready set
};

// The answers to one command package (kCmdSlot bytes).
SAnswers answerTo(const uint8_t* package, const SScenarioOptions& options);
// One line that records the package; the password is left out.
std::string describe(int slot, const uint8_t* package);

uint32_t getLe(const uint8_t* at, int width);
void putLe(uint8_t* at, int width, uint32_t value);
// A text within its field.
std::string textAt(const uint8_t* at, int width);
