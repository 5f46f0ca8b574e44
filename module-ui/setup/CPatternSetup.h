// The pattern sheets: the receiver's out-of-service switch, the test
// pattern with its user words, and inversion, for one direction (41541
// transmit, 41542 receive) or coupled (41543: the transmitter's rows, then
// the receiver's). Rows whose pattern-test objects do not exist are empty.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

#include <cstdint>

class CPatternSetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = 15;

    CPatternSetup(int port, bool rx);
    ~CPatternSetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};

class CCoupledPatternSetup : public CConfigGridPage {
public:
    static constexpr int SLOTS = 30;

    explicit CCoupledPatternSetup(int port);
    ~CCoupledPatternSetup() override;

    int getTopNavigationText(char* out) override;
    int isWithToolBox() override { return 1; }

    // The coupled rows of a port into slots[0..29]; the caller owns them.
    static void populate(int port, CGuiObject** slots);

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < SLOTS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[SLOTS];
};

namespace patternsetup {
constexpr int PATTERNS = 29;
constexpr int USER_WORDS = 10;
extern const char* const PRBSString[PATTERNS];
// The order the pattern choice lists its values in.
extern const int32_t nBertPattOrder[PATTERNS];
}  // namespace patternsetup
