// The pattern sheets: the receiver's out-of-service switch, the test
// pattern with its user words, and inversion, for one direction (41541
// transmit, 41542 receive) or coupled (41543: the transmitter's rows, then
// the receiver's). Rows whose pattern-test objects do not exist are empty.
#pragma once

#include "engine/blocks/bert/BertPatterns.h"
#include "module-ui/setup/CSignalSheet.h"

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
constexpr int PATTERNS = kBertPatterns;
constexpr int USER_WORDS = 10;
}  // namespace patternsetup
