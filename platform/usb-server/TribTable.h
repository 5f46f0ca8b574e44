#pragma once
// The low-order tributaries the module holds, for each area set: per
// tributary (STM-1 channel, TUG-3 or AU-3, TUG-2, TU) the alarm byte, J2 and
// V5 of its VC-12 and VC-11 receivers. The receiver's channel registers, as
// the engine last wrote them, select one tributary; reads of the alarm
// bytes, the J2 captures and the V5 bytes then show that tributary's entry
// where a test set it, the plain bytes otherwise (also while no tributary is
// selected or the selected one has no entry). Not thread-safe: the module
// model calls it under its lock.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace usbsim {

constexpr uint32_t kTribTraceBytes = 64;

// A tributary's numbers, each 1-based.
struct CTribNumber {
    uint8_t channel = 1;  // STM-1 channel, 1..16
    uint8_t group = 1;    // TUG-3 or AU-3, 1..3
    uint8_t tug2 = 1;     // 1..7
    uint8_t tu = 1;       // 1..4 (TU-11), 1..3 (TU-12)
};

// "CH.K.L.M" within the ranges above; false for anything else.
bool parseTribNumber(const std::string& text, CTribNumber* n);

// The receivers the table holds, in PathControlNames.def order.
enum class ETribReceiver { Vc12, Vc11 };

class CTribTable {
public:
    // The wire side: true when address shows an entry (then *value).
    bool Read(uint16_t address, const uint8_t* writePlane, uint8_t* value) const;

    // The tributary the channel registers of a set select for a receiver;
    // false when they select none (no SDH rate, a number out of range).
    static bool Selected(int set, ETribReceiver receiver, const uint8_t* writePlane, CTribNumber* n);

    // The test side: one bit of a receiver's alarm byte (the register by its
    // offset), the J2 (at most 64 bytes, the rest 0) or the V5 of a
    // tributary; false for a register or set the table does not hold.
    bool SetDefect(int set, const CTribNumber& n, uint16_t alarms, uint8_t bit, bool on);
    bool SetTrace(int set, const CTribNumber& n, const std::vector<uint8_t>& bytes);
    bool SetV5(int set, const CTribNumber& n, uint8_t v5);
    void Clear(int set);

private:
    // A tributary's J2 and V5 are its container's, whichever receiver reads
    // them; its alarm bytes are each receiver's own.
    struct CEntry {
        std::array<bool, 2> alarmsSet{};
        std::array<uint8_t, 2> alarms{};
        bool traceSet = false;
        std::array<uint8_t, kTribTraceBytes> trace{};
        bool v5Set = false;
        uint8_t v5 = 0;
    };
    static uint32_t Key(const CTribNumber& n);
    const CEntry* Find(int set, const CTribNumber& n) const;
    CEntry* Make(int set, const CTribNumber& n);

    std::array<std::map<uint32_t, CEntry>, 2> sets_;
};

}  // namespace usbsim
