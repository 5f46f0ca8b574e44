// Stand-in of the module's LED panel state until its subsystem builds it:
// the calls the main frame makes, counted; no LED is driven yet.
#pragma once

class CWnd;

class CBrennLed {
public:
    // Fills the result tables from the engine (none yet). 0.
    int Init();
    // Sets the module LEDs of the frame's panel (none yet). 0.
    static int Update(CBrennLed* led, CWnd* frame);

    bool isInitialised() const { return m_bInit; }
    int updates() const { return m_nUpdates; }

private:
    bool m_bInit = false;
    int m_nUpdates = 0;
};
