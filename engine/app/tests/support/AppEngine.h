#pragma once
// The engine's managers as AppManagerCtor builds them, over a USB server
// stand-in on a free loopback port, with the remote save and load commands
// confined to a private temporary directory. Lines go straight to the
// engine's processor; Pass() runs one tick pass of every instance on the
// calling thread (the tick threads are not started).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/remote/tests/support/RcmdTempDir.h"
#include "platform/usb-server/UsbServer.h"

namespace apptest {

// What one line did: its result and every reply it wrote.
struct SLine {
    bool ok;
    std::vector<std::string> replies;
};

class CAppEngine {
public:
    // testMode is the module's test mode for the run (0 single, 2 dual,
    // 3 jitter); frozen keeps the stand-in's tick still between passes.
    CAppEngine(int instances, int testMode, bool frozen = true);
    // Tears the managers down, then stops the stand-in; the test mode and the
    // selected port go back to their start values.
    ~CAppEngine();
    CAppEngine(const CAppEngine&) = delete;
    CAppEngine& operator=(const CAppEngine&) = delete;

    // The stand-in runs, the engine's link is connected and the module
    // directory exists.
    bool IsReady() const;

    SLine Line(const std::string& line);
    // One stand-in tick, then one tick pass of every built instance.
    void Pass();
    void Passes(int count);

    usbsim::CUsbServer& Server() { return *m_pServer; }
    const std::string& ModuleDirectory() const { return m_directory.path(); }

private:
    std::unique_ptr<usbsim::CUsbServer> m_pServer;
    bool m_bStarted;
    int m_nSavedTestMode;
    CRcmdTempDir m_directory;
};

// Polls until the condition holds, at most 10 s; whether it did.
bool Eventually(const std::function<bool()>& condition);

}  // namespace apptest
