// The DS1 multi-BERT setup thread: the port into the engine's multi-BERT
// mode (on) or out of it, one transaction per run behind the please-wait
// box; one object per port, made on first use and kept.
#pragma once

#include "module-ui/wexa/WexaSetupThreads.h"

class CDs1MultiBertSetupThread : public CWexaWorker {
public:
    explicit CDs1MultiBertSetupThread(int port) : CWexaWorker(port) {}
    void setOn(bool on) { m_bOn = on; }
    bool getOn() const { return m_bOn; }
    // Trial of the mode switch: written, tested without a logger, always
    // recovered; whether the engine would accept it.
    static bool Test(int port, bool on);
    static CDs1MultiBertSetupThread* of(int port);

protected:
    bool Transact() override;

private:
    std::atomic<bool> m_bOn{false};
};

extern CDs1MultiBertSetupThread* pDs1MultiBertSetupThread[2];
