#pragma once
// The frame-buffer program: makes the pipes, the control FIFO and the
// shared memory, serves the control FIFO (and the screen window when a
// display is reachable) until SIGTERM, SIGINT or "quit", then removes
// everything it made.

#include "platform/qvfb/QvfbControl.h"
#include "platform/qvfb/QvfbFifo.h"
#include "platform/qvfb/QvfbOptions.h"
#include "platform/qvfb/QvfbSegment.h"
#include "platform/qvfb/program/ScreenWindow.h"

#include <memory>
#include <string>

namespace qvfb {

class CQvfbServer {
public:
    explicit CQvfbServer(SQvfbOptions options);
    ~CQvfbServer();
    CQvfbServer(const CQvfbServer&) = delete;
    CQvfbServer& operator=(const CQvfbServer&) = delete;

    // SIGTERM and SIGINT end Run; install before Start, so a signal during
    // start still leads to a clean stop.
    static int InstallSignalHandlers(std::string* error);

    // 0, or -1 with *error and nothing of ours left behind.
    int Start(std::string* error);
    // Serves until asked to stop, then stops; the exit status.
    int Run();

private:
    void ServeControl();
    void Handle(const std::string& line);
    void SendMouse(const SMouseRecord& r);
    void SendKey(const SKeyRecord& r);
    void Send(CQvfbFifo& fifo, const uint8_t* record, size_t size, bool* dropping);
    int Dump(const std::string& path);
    int Stop();  // 0, or 1 when the exit dump failed
    void RemoveAll(bool onlyCreated);

    SQvfbOptions options_;
    CQvfbFifo mouse_;
    CQvfbFifo keyboard_;
    CQvfbFifo control_;
    CQvfbSegment segment_;
    std::unique_ptr<CScreenWindow> window_;
    CLineBuffer lines_;
    bool quit_ = false;
    bool mouseDropping_ = false;
    bool keyDropping_ = false;
};

}  // namespace qvfb
