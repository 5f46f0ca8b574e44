#pragma once
// The module's init, exit and home pages on the framework's test frame: the
// frame makes them for their ids, records (instead of opening) the pages
// they ask for, and counts the info dialogs they show; an engine object whose
// bring-up ends when the test says; the flags the home page reads, planted
// into both ports' slots; a module directory of the test's own.

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/widgets/tests/support/PageFrame.h"
#include "platform/usb-server/UsbServer.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace auxpagestest {

using pagetest::SGoto;

class CPagesFrame : public pagetest::CRecordingFrame {
public:
    CMainPage* makePage(int pageId) override;
    int32_t* flag = nullptr;  // the flag the init and exit pages get
};

// The engine object with a bring-up of the test's: it runs until released
// (or asked to stop), so a test picks its run time by the calls it makes.
class CGatedEngine : public CBrennEngine {
public:
    explicit CGatedEngine(unsigned short usbPort) : CBrennEngine(1, usbPort) {}
    ~CGatedEngine() override;
    int InitModule() override;
    void Release();
    // Blocks until the bring-up has returned (at most 10 s); true then.
    bool WaitEnded();
    int runs() const { return m_runs.load(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bReleased = false;
    std::atomic<int> m_runs{0};
};

class PagesFrame : public pagetest::PageFrame {
protected:
    void SetUp() override;
    // The page for the id through the frame's stack, alone on it.
    CMainPage* Open(int pageId, int port = 0);
    // The kit's turn: posted messages and due timers.
    void Pump();
    // One second of kit ticks, then the kit's turn.
    void Second();
    // The caption of the top page's child, empty without it.
    std::string Caption(int childId);

    CPagesFrame* m_frame = nullptr;
    CMainPage* m_page = nullptr;
};

// The init and exit pages over an engine of one port on the USB server
// stand-in, with the module directory <root>/home/2g5.
class EnginePages : public PagesFrame {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string ModuleDirectory() const { return m_root + "/home/2g5"; }

    std::unique_ptr<usbsim::CUsbServer> m_server;
    std::string m_root;
    int32_t m_flag = 0;
};

// Every flag the home page reads, in both ports' slots, all false.
class CFlagBoard : public pagetest::CFlagBoard {
public:
    CFlagBoard();
};

}  // namespace auxpagestest
