#pragma once
// A declared signal at a port's input and what the engine's receiver would
// report of it: each Apply sets the port's current results, their validity
// and their suppression on the engine's own result objects, from the signal
// and the receive settings committed then. A lower layer's loss suppresses
// the results above it. The engine runs without tick threads, so nothing
// else writes these results.

namespace wexatest {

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
};

class CSignalModel {
public:
    explicit CSignalModel(int port = 0) : m_nPort(port) {}
    SSignal signal;
    void Apply() const;

private:
    int m_nPort;
};

}  // namespace wexatest
