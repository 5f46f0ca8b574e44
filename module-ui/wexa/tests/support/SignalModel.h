#pragma once
// A declared signal at a port's input and what the engine's receiver would
// report of it: each Apply sets the port's current results, their validity
// and their suppression on the engine's own result objects, from the signal
// and the receive settings committed then. A lower layer's loss suppresses
// the results above it. The engine runs without tick threads, so nothing
// else writes these results.

#include <cstdint>
#include <vector>

namespace wexatest {

// An SDH/SONET signal: rate and interface, the mapping (its pointer bytes
// follow from it), the payload and the section, line and path alarms. The
// payload's framings and pattern are those of the enclosing SSignal.
struct SSonet {
    bool present = false;
    int rate = 3;             // "RX:SDH:RATE" values: 0 STS-3, 1 STS-12, 2 STS-48, 3 STS-1
    int portType = 0;         // 0 electrical, 1 optical
    int mapping = 0;          // "RX:SDH:VC:TYPE" values: 0 VT1.5, 2 VT-2, 3 STS-1 SPE, 4 STS-3c ...
    int payload = -1;         // -1 bulk, else the "RX:RATE:HI" value: 0 E1, 2 E4, 3 DS1, 4 DS3
    int e1Framing = 4;        // 0 unframed, 1 PCM31, 2 PCM31C, 3 PCM30, 4 PCM30C
    int e4Framing = 1;        // 0 unframed, 1 G751
    bool ds3OnInput = false;  // a DS3 signal on the STS-1 input
    bool rsTim = false, msAis = false;
    bool auAis = false, auLop = false, hpUneq = false, hpTim = false;
    bool tuAis = false, tuLop = false, lpUneq = false, lpTim = false;
};

// The H1 bytes then the H2 bytes of an STM-n's fourth row as G.707 lays them
// out: au3 gives three AU-3 pointers (n = 1); else each entry of `groups` is
// one contiguous AU-4-Xc of that many AU-4s, its first carrying the pointer
// (H1 ptrH1, H2 0x0A) and the others the concatenation indication.
std::vector<uint8_t> PointerLayout(unsigned n, const std::vector<unsigned>& groups, bool au3, uint8_t ptrH1 = 0x6A);

struct SSignal {
    bool los = false;
    bool ds3 = false;          // a DS3 signal (else a DS1)
    bool sts1 = false;         // an STS-1 signal on the DS3 input
    int lineCode = 0;          // 0 B8ZS (B3ZS), 1 AMI
    bool excessZeros = false;  // long zero runs, as an AMI signal has
    bool codeErrors = false;   // a code-error burst
    int ds3Framing = 2;        // 0 unframed, 1 M13, 2 C-BIT
    bool cparErrors = false;   // a C-bit parity burst
    int ds1Framing = 2;        // 0 unframed, 1 SF, 2 ESF; -1 no DS1 in the DS3
    int pattern = 7;           // test-pattern value; -1 live traffic
    bool inverted = false;
    bool ais = false;  // DS1 AIS
    bool ds3Ais = false;
    bool yellow = false;         // DS1 yellow
    bool patternHidden = false;  // the pattern sync suppressed from above
    SSonet sonet;                // an SDH/SONET signal, when present
};

class CSignalModel {
public:
    explicit CSignalModel(int port = 0) : m_nPort(port) {}
    SSignal signal;
    void Apply() const;

private:
    void ApplySonet() const;
    int m_nPort;
};

}  // namespace wexatest
