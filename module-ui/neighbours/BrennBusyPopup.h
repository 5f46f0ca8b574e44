// A popup whose worker or save thread may still run: the high-power warning
// never closes it while the thread runs.
#pragma once

class IBrennBusyPopup {
public:
    virtual ~IBrennBusyPopup() = default;
    virtual bool isWorkerRunning() const = 0;
};
