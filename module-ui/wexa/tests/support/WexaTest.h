#pragma once
// The edition's tests: the framework's test frame on a running kit over
// every engine block of one instance (the USB server stand-in, no tick
// thread), the frame opening the page a mode thread asks for as the module
// frame does, and what the tests share: the words posted to the frame, the
// settings of the configuration text, transactions and the please-wait box.

#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"
#include "kit/testing.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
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

// The please-wait box's popup.
constexpr int kPleaseWait = 43012;

// Port 0's setting of the key (enumeration or boolean) written without a
// transaction; a failure when there is none.
void Put(const char* key, int value);
// One transaction of enumeration and boolean settings on port 0; whether
// the vote passed it.
bool Put(std::initializer_list<std::pair<const char*, int>> settings);

// Puts a value in place as the engine's own derivations do, without a vote.
template <class P, class V>
void Force(P* p, V value)
{
    p->Write(value, 0);
    p->Commit(0);
}

// Refuses every vote it is registered for.
class CRefuse : public CRule {
public:
    CRefuse() : CRule("refused") {}
    bool Vote(uint8_t) override { return false; }
};

// Refuses every change of the parameter it watches.
class CRefuseChanges : public CRule {
public:
    explicit CRefuseChanges(CParameter* p) : CRule("refused by the test"), m_p(p) { p->Register(this); }
    ~CRefuseChanges() override { m_p->Unregister(this); }
    bool Vote(uint8_t) override { return false; }

private:
    CParameter* m_p;
};

}  // namespace wexatest
