// The V.54 loop code field of the 2 Mbit/s transmitter: 0 sends none, 1 the
// loop-up code, 2 the loop-down code. A code always starts from 0, so that
// the framer begins a fresh sequence.
#pragma once

class CPort8;

class CE1V54Driver {
public:
    // port: the two-bit loop field of the configuration register (not owned).
    explicit CE1V54Driver(CPort8* port);

    void SetOff();
    void SetUp();    // 0, then 1
    void SetDown();  // 0, then 2

private:
    CPort8* m_pPort;
};
