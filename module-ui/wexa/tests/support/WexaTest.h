#pragma once
// The edition's tests: the framework's test frame on a running kit over
// every engine block of one instance (the USB server stand-in, no tick
// thread), the frame opening the page a mode thread asks for as the module
// frame does, and what the tests share: the words posted to the frame, the
// settings of the configuration text, transactions and the please-wait box.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace wexatest {

// A message the kit delivered to the frame.
struct SPosted {
    int message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const SPosted& o) const { return message == o.message && wParam == o.wParam && lParam == o.lParam; }
};
void PrintTo(const SPosted& p, std::ostream* os);

// The frame: a page request of a mode thread opens the page (keeping the
// stack); `pages` makes the pages (a test page when it gives none).
class CWexaFrame : public fwtest::CTestFrame {
public:
    int canHandleMiscMsg(int message) override;
    int onMiscMsg(int message, WPARAM wParam, LPARAM lParam) override;
    CMainPage* allocMainPage(int pageId, void* params) override;
    // While set, the frame tells its pages that the program shuts down.
    int isShuttingDown() override { return shuttingDown ? 1 : CTestFrame::isShuttingDown(); }
    std::function<CMainPage*(int pageId)> make;
    bool shuttingDown = false;
};

// Key to value of the lines of a configuration text.
std::map<std::string, std::string> Settings(const std::string& text);

class WexaFrame : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // One transaction on port 0; whether it passed.
    bool Write(const std::function<void()>& writes);
    std::string Saved() const { return m_engine->Saved(); }
    std::map<std::string, std::string> Now() const { return Settings(Saved()); }

    // From here on the frame's deliveries of the close-popup and page
    // request messages are recorded; Posted gives them (and ends it).
    void Trace();
    std::vector<SPosted> Posted();
    // The deliveries of these messages to the frame (and ends the record).
    std::vector<SPosted> Posted(std::initializer_list<int> messages);
    // Dispatches until the condition holds (a worker's doing), bounded by time.
    static bool PumpUntil(const std::function<bool()>& done);

    CDialog* Popup(int id) { return m_frame->getPopupDialog(id); }
    void ClosePopups();
    // The page on top of the frame's stack, 0 for none.
    int TopId();
    CMainPage* Top();

    qvfb::test::CTempDir m_dir;
    std::unique_ptr<blocktest::CBlockEngine> m_engine;
    CWexaFrame* m_frame = nullptr;
};

}  // namespace wexatest
