// A popup whose worker or save thread may still run: the high-power warning
// never closes it while the thread runs, and a frame that ends it then
// keeps the object until the thread has ended.
#pragma once

// Posted to the main frame by a popup's worker when it has ended, so that
// the frame deletes the boxes it keeps for their workers.
constexpr int MSG_BRENN_WORKER_ENDED = 61374;

class IBrennBusyPopup {
public:
    virtual ~IBrennBusyPopup() = default;
    virtual bool isWorkerRunning() const = 0;
};
