// The Signal tab's copies through the engine's coupler. The program's frame
// sets one per port whose coupler is built, once the engine's blocks exist,
// and takes them away before the blocks are torn down.
#pragma once

#include "module-ui/setup/SignalCopier.h"

class CCouplerCopier : public ISignalCopier {
public:
    explicit CCouplerCopier(int port) : m_nPort(port == 1 ? 1 : 0) {}
    // In the caller's open transaction; nothing once the coupler is gone.
    void CopyRxToTx(uint8_t group) override;
    void CopyTxToRx(uint8_t group) override;

private:
    int m_nPort;
};

namespace signalsetup {
// Each port's copier: the coupler's where the engine built one, else none.
void setCouplerCopiers();
// Every port without a copier, before the engine's blocks go.
void clearCopiers();
}  // namespace signalsetup
