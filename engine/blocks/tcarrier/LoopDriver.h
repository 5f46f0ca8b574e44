// The DS1 loopback field of the transmitter (two bits of a shared register,
// whose other bits stay as they are): normal, payload loop, line loop. The
// DS1 transmitter's thru mode and the loopback emulation write it.
#pragma once

class CPort8;

class CLoopDriver {
public:
    // port: the two-bit loopback field (not owned).
    explicit CLoopDriver(CPort8* port);

    void SetNormal();
    void SetPayload();
    void SetLine();
    // Ends the batch now, for a writer outside a transaction.
    void SendNow();

private:
    CPort8* m_pPort;
};
