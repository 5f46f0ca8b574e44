#pragma once
// The module's page tests on the framework's test frame: a frame that makes
// a suite's pages for their ids on the test's port and records, instead of
// opening, the pages they ask for (each with a copy of its record); a fixture
// that opens a page alone on the frame's stack, presses and reads its popups;
// and the flags a page reads, planted into both ports' slots and set per
// case, with refusing rules on trial switches. And for pages made straight
// under the frame on the kit's manual clock: status events whose firings a
// queue records, a rule that counts and refuses votes, and the close-popup
// messages the frame got.

#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/Rule.h"
#include "engine/core/StatusEvent.h"
#include "gui/framework/CDialog.h"
#include "gui/framework/tests/support/FrameTest.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace pagetest {

// A page request as the frame received it, with a copy of its record.
struct SGoto {
    int pageId;
    const void* params;
    int size, keep, force, closeCount;
    std::vector<unsigned char> record;
    template <class TRecord>
    TRecord as() const
    {
        TRecord r{};
        std::memcpy(&r, record.data(), record.size() < sizeof r ? record.size() : sizeof r);
        return r;
    }
};

class CRecordingFrame : public fwtest::CTestFrame {
public:
    CMainPage* allocMainPage(int pageId, void* params) override;
    int onGotoPage() override;
    // The suite's page for the id on `port`; null: the test frame's.
    virtual CMainPage* makePage(int pageId) = 0;

    int port = 0;
    // While set, a page request is recorded and dropped.
    bool record = false;
    std::vector<SGoto> gotos;
};

class PageFrame : public fwtest::FrameworkTest {
protected:
    // Opens the suite's frame (g_nTestMode 0 while the test runs, the
    // platform shell's menu-button size); null when it cannot.
    template <class TFrame>
    TFrame* OpenFrame()
    {
        openFrame(new TFrame);
        return static_cast<TFrame*>(m_pages);
    }
    void TearDown() override;
    // The page for the id through the frame's stack, alone on it.
    CMainPage* OpenPage(int pageId, int port = 0);
    CDialog* Popup(int id = 0) { return m_pages->getPopupDialog(id); }
    // The text of the info box with the id, empty without one.
    std::string BoxText(int id);
    void ClosePopups();
    std::vector<int> Stack();

    qvfb::test::CTempDir m_dir;

private:
    void openFrame(CRecordingFrame* frame);

    CRecordingFrame* m_pages = nullptr;
    int m_savedTestMode = 0;
};

// Flags of both ports' slots, each a parameter of the board's own, all false;
// a refusing rule on each trial switch, off until asked.
class CFlagBoard {
public:
    explicit CFlagBoard(const std::vector<CBoolParameter**>& planted, const std::vector<CBoolParameter**>& trials = {});
    ~CFlagBoard();
    CFlagBoard(const CFlagBoard&) = delete;
    CFlagBoard& operator=(const CFlagBoard&) = delete;

    void Set(CBoolParameter** flags, int port, bool value);
    // Every planted flag of the port to the value.
    void SetAll(int port, bool value);
    // The trial on this switch refuses (null: none refuses).
    void Refuse(CBoolParameter** trialSwitch);
    // Takes the flag's planted parameter out of the port's slot: not built.
    void Remove(CBoolParameter** flags, int port);
    // Every planted value, for "nothing was written".
    std::vector<bool> Values() const;
    CParamManager& Manager() { return m_manager; }

private:
    class CRefusal;
    struct SPlanted {
        CBoolParameter** slots;
        int port;
        std::unique_ptr<CBoolParameter> param;
        CBoolParameter* saved;
    };
    CParamManager m_manager{nullptr, nullptr};
    std::vector<SPlanted> m_planted;
    std::vector<CBoolParameter**> m_trials;
    std::vector<std::unique_ptr<CRefusal>> m_refusals;  // both ports' of each trial
};

class CRecordingQueue : public CStatusEventQueue {
public:
    void AddEvent(CStatusEvent* event) override { fired.push_back(event); }
    std::vector<CStatusEvent*> fired;
};

// Counts the votes on its parameter and refuses them while `refuse` holds.
class CVoteWatch : public CRule {
public:
    explicit CVoteWatch(CParameter* p);
    ~CVoteWatch() override;
    bool Vote(uint8_t) override
    {
        ++votes;
        return !refuse;
    }
    bool refuse = false;
    int votes = 0;

private:
    CParameter* m_pParam;
};

// The frame's close-popup messages (0xEFE0) as the kit dispatched them: the
// popup's id and result.
struct SClose {
    int id, result;
    bool operator==(const SClose& o) const { return id == o.id && result == o.result; }
};
void PrintTo(const SClose& c, std::ostream* os);

// The framework's test frame with the kit's manual clock; pages go straight
// under it.
class ClockedPages : public fwtest::FrameworkTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // What the suite planted, after the frame has gone.
    virtual void ReleaseObjects() {}

    void Pump();
    // The manual clock runs `ticks` kit ticks, then the queue is dispatched.
    void Ticks(unsigned int ticks);
    // Runs `step` and dispatches; the close-popup messages the frame got.
    std::vector<SClose> ClosesDuring(const std::function<void()>& step);
    // A page's window under the frame, as the page area has it.
    void Open(CWnd* page, int id, int width);
    CDialog* Popup(int id = 0) { return m_frame->getPopupDialog(id); }
    void ClosePopups();

    qvfb::test::CTempDir m_dir;
    fwtest::CTestFrame* m_frame = nullptr;
};

}  // namespace pagetest
