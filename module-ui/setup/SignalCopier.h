// What copies the paired receiver and transmitter settings of a port for
// the Signal tab's "Coupled", "Tx=Rx" and "Rx=Tx": inside a write
// transaction the caller opened, the copier writes every paired setting
// that differs; the caller votes and executes or recovers. The program's
// frame sets the engine's coupler of each built port (CouplerCopier.h) and
// takes it away before the engine goes; a port without one has TX and RX
// headings that open nothing.
#pragma once

#include <cstdint>

class ISignalCopier {
public:
    virtual ~ISignalCopier() = default;
    virtual void CopyRxToTx(uint8_t group) = 0;
    virtual void CopyTxToRx(uint8_t group) = 0;
};

namespace signalsetup {
// The copier of a port (0 or 1), null when none is set.
ISignalCopier* copier(int port);
// The caller keeps the copier alive while it is set; null takes it away.
void setCopier(int port, ISignalCopier* copier);
}  // namespace signalsetup
