// The pattern sheets: the receiver's out-of-service switch, the test
// pattern with its user words, and inversion, for one direction (41541
// transmit, 41542 receive) or coupled (41543: the transmitter's rows, then
// the receiver's). Rows whose pattern-test objects do not exist are empty.
#pragma once

#include "module-ui/setup/CSignalSheet.h"

#include <cstdint>

class CPatternSetup : public CSignalSheet<15> {
public:
    CPatternSetup(int port, bool rx);
};

class CCoupledPatternSetup : public CSignalSheet<30> {
public:
    explicit CCoupledPatternSetup(int port);

    // The coupled rows of a port into slots[0..29]; the caller owns them.
    static void populate(int port, CGuiObject** slots);
};

namespace patternsetup {
constexpr int PATTERNS = 29;
constexpr int USER_WORDS = 10;
extern const char* const PRBSString[PATTERNS];
// The order the pattern choice lists its values in.
extern const int32_t nBertPattOrder[PATTERNS];
}  // namespace patternsetup
