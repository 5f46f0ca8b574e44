// The edition's two lists of test-pattern rows (title, pattern list, user
// word, the ten 32-bit words, invert), which the Interface sheets show on
// their pattern page. The caller owns the widgets.
#pragma once

class CGuiObject;

constexpr int CWexaPatternRows = 14;

class CWexaTxPatternSetup {
public:
    // Fills rows[0..13] with the port's transmit rows.
    static void populate(int port, CGuiObject** rows);
};

class CWexaRxPatternSetup {
public:
    // Fills rows[0..13] with the port's receive rows.
    static void populate(int port, CGuiObject** rows);
};
