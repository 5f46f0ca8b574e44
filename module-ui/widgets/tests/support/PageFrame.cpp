/*
 * Runs page tests on a real frame while the pages they ask for are noted down and not opened.
 * OpenPage lifts the recording just long enough to bring up the page under test; after that
 * onGotoPage turns each request into an SGoto. CFlagBoard swaps its own parameters into the slots
 * that pages read and puts the old pointers back when it is destroyed. ClockedPages instead places
 * windows directly under the frame, moves the kit's clock by hand and reads closed popups from the
 * message trace. The test mode and the clock mode are global, so each fixture's TearDown resets
 * the one it changed.
 */
#include "module-ui/widgets/tests/support/PageFrame.h"

#include "engine/hw/ModuleGlobals.h"
#include "gui/framework/CPopwndStack.h"
#include "gui/scheme/UIScheme.h"
#include "kit/testing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace pagetest {

// The suite's own page comes first. An id it does not know, answered with null, goes to the test
// frame.
CMainPage* CRecordingFrame::allocMainPage(int pageId, void* params)
{
    CMainPage* page = makePage(pageId);
    return page ? page : CTestFrame::allocMainPage(pageId, params);
}

// While recording, takes the pending request off the page stack, so that the page under test stays
// where it is.
int CRecordingFrame::onGotoPage()
{
    if (!record)
        return CTestFrame::onGotoPage();
    CPopwndStack* stack = getPageStack(0);
    SGoto g{};
    void* params = nullptr;
    if (stack && stack->getNewPageParam(&g.pageId, &params, &g.size, &g.keep, &g.force, &g.closeCount) == 0) {
        g.params = params;
        // The record belongs to the page that asked and may be gone when the test looks, so its
        // bytes are copied now. Without a record the copy stays empty, and as() then yields a
        // zeroed structure.
        if (params && g.size > 0)
            g.record.assign(static_cast<unsigned char*>(params), static_cast<unsigned char*>(params) + g.size);
        gotos.push_back(g);
        // A request left pending could still be served later.
        stack->clearNewPageParam();
    }
    return 0;
}

void PageFrame::openFrame(CRecordingFrame* frame)
{
    m_savedTestMode = g_nTestMode;
    g_nTestMode = 0;
    m_pages = static_cast<CRecordingFrame*>(fwtest::openFrame(m_dir.Path(), frame));
    // A failed ASSERT leaves only this helper. OpenFrame goes on and hands the null pointer to the
    // suite, which has to check it.
    ASSERT_NE(m_pages, nullptr);
    // The platform shell's menu-button size.
    g_stUIScheme.secondItemWidth = 240;
    g_stUIScheme.secondItemHeight = 80;
}

void PageFrame::TearDown()
{
    if (m_pages) {
        ClosePopups();
        m_pages->destroyWindow(0);
        fwtest::closeFrame(m_pages);
    }
    m_pages = nullptr;
    g_nTestMode = m_savedTestMode;
    FrameworkTest::TearDown();
}

CMainPage* PageFrame::OpenPage(int pageId, int port)
{
    // Recording must be off here, or the page to be opened would itself be noted and dropped.
    m_pages->record = false;
    m_pages->port = port;
    // In place of every page open before.
    m_pages->gotoPage(pageId, nullptr, 0, 0, 0, 0);
    kit_test_pump();
    CPopwndStack* stack = m_pages->getPageStack(0);
    CMainPage* page = stack ? stack->getPageByIndex(-1) : nullptr;
    m_pages->record = true;
    // The test starts with an empty list, so it sees only requests made after the page was opened.
    m_pages->gotos.clear();
    return page;
}

std::string PageFrame::BoxText(int id)
{
    CDialog* box = Popup(id);
    CWnd* text = box ? box->getChild(101) : nullptr;
    char buf[256] = {};
    if (text)
        text->getCaption(buf, sizeof buf);
    return buf;
}

void PageFrame::ClosePopups()
{
    // A popup closes when its message is dispatched, hence the pump in each round. The limit keeps
    // a popup that will not close from hanging the test.
    for (int i = 0; i < 8 && Popup(0); ++i) {
        m_pages->closePopupDialog(Popup(0)->getID(), 1);
        kit_test_pump();
    }
}

std::vector<int> PageFrame::Stack()
{
    std::vector<int> ids;
    CPopwndStack* stack = m_pages->getPageStack(0);
    for (int i = 0; stack && i < stack->getPageNumber(); ++i)
        ids.push_back(stack->getPageByIndex(i)->getID());
    return ids;
}

// Refuses every change while on.
class CFlagBoard::CRefusal : public CRule {
public:
    explicit CRefusal(CBoolParameter* p) : CRule("refused by the test"), m_pParam(p) { p->Register(this); }
    ~CRefusal() override { m_pParam->Unregister(this); }
    bool Vote(uint8_t) override { return !on; }
    bool on = false;

private:
    CBoolParameter* m_pParam;
};

// Plants one parameter per flag and port, then sets the rules. A trial switch that is also a
// planted flag thus gets its rule on the board's parameter. Both ports' slots of a trial must be
// filled, as the rules register on them at once.
CFlagBoard::CFlagBoard(const std::vector<CBoolParameter**>& planted, const std::vector<CBoolParameter**>& trials)
    : m_trials(trials)
{
    for (CBoolParameter** slots : planted)
        for (int port : {0, 1}) {
            // The old pointer is saved in this line, before the next one overwrites the slot. The
            // slot points at the parameter itself, so moving the entry into the vector does not
            // disturb it.
            SPlanted p{slots, port, std::make_unique<CBoolParameter>(&m_manager, nullptr, nullptr, false), slots[port]};
            slots[port] = p.param.get();
            m_planted.push_back(std::move(p));
        }
    for (CBoolParameter** trial : m_trials)
        for (int port : {0, 1})
            m_refusals.push_back(std::make_unique<CRefusal>(trial[port]));
}

CFlagBoard::~CFlagBoard()
{
    // The rules unregister from their parameters, some of which may be the board's own, so they go
    // while these still exist.
    m_refusals.clear();
    for (SPlanted& p : m_planted)
        p.slots[p.port] = p.saved;
}

void CFlagBoard::Set(CBoolParameter** flags, int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.slots == flags && p.port == port) {
            p.param->Write(value, 0);
            p.param->Commit(0);
        }
}

void CFlagBoard::SetAll(int port, bool value)
{
    for (SPlanted& p : m_planted)
        if (p.port == port)
            Set(p.slots, port, value);
}

// The constructor adds two rules per trial, one for each port, so rules 0 and 1 belong to the
// first trial and 2 and 3 to the second. Every rule is set anew, which also switches off the trial
// that refused before.
void CFlagBoard::Refuse(CBoolParameter** trialSwitch)
{
    for (size_t i = 0; i < m_refusals.size(); ++i)
        m_refusals[i]->on = m_trials[i / 2] == trialSwitch;
}

// Only the slot is emptied. The board keeps the parameter, so Values() has the same length as
// before and the destructor still restores the slot.
void CFlagBoard::Remove(CBoolParameter** flags, int port)
{
    for (SPlanted& p : m_planted)
        if (p.slots == flags && p.port == port)
            flags[port] = nullptr;
}

// In planting order: port 0 and then port 1 of the first flag, then the next flag.
std::vector<bool> CFlagBoard::Values() const
{
    std::vector<bool> values;
    for (const SPlanted& p : m_planted)
        values.push_back(p.param->Read(0));
    return values;
}

CVoteWatch::CVoteWatch(CParameter* p) : CRule("refused by the test"), m_pParam(p)
{
    p->Register(this);
}

// The parameter must still exist here, so a watch has to be destroyed before what it watches.
CVoteWatch::~CVoteWatch()
{
    m_pParam->Unregister(this);
}

void PrintTo(const SClose& c, std::ostream* os)
{
    *os << "{popup " << c.id << ", result " << c.result << "}";
}

void ClockedPages::SetUp()
{
    FrameworkTest::SetUp();
    m_frame = fwtest::openFrame(m_dir.Path(), new fwtest::CTestFrame);
    ASSERT_NE(m_frame, nullptr);
    kit_test_set_manual_clock(TRUE);
}

void ClockedPages::TearDown()
{
    // Also reached when SetUp stopped at its ASSERT, which is why the frame is tested for null
    // below.
    kit_test_set_manual_clock(FALSE);
    if (m_frame) {
        ClosePopups();
        m_frame->destroyWindow(0);
        fwtest::closeFrame(m_frame);
    }
    m_frame = nullptr;
    // Only now, with the windows destroyed, can nothing on the frame still use what the suite
    // planted.
    ReleaseObjects();
    FrameworkTest::TearDown();
}

void ClockedPages::Pump()
{
    kit_test_pump();
}

void ClockedPages::Ticks(unsigned int ticks)
{
    kit_test_advance_ticks(ticks);
    kit_test_pump();
}

std::vector<SClose> ClockedPages::ClosesDuring(const std::function<void()>& step)
{
    // Empties the queue first, so that messages from before the step do not count as its own.
    kit_test_pump();
    kit_test_trace_start();
    step();
    kit_test_pump();
    std::vector<SClose> closes;
    KIT_TRACE_ENTRY entry;
    // The popup's id is in the low word and the result in the high word: a wParam of 0x00010065 is
    // popup 101 closed with 1.
    for (int i = 0; kit_test_trace_get(i, &entry); ++i)
        if (entry.message == MSG_CLOSEPOPUPDIALOG && entry.hwnd == m_frame->getHwnd())
            closes.push_back({static_cast<int>(LOWORD(entry.wParam)), static_cast<int>(HIWORD(entry.wParam))});
    kit_test_trace_stop();
    return closes;
}

void ClockedPages::Open(CWnd* page, int id, int width)
{
    ASSERT_EQ(1, page->createWindow(0, 0, width, 420, id, m_frame, WS_VISIBLE, 0));
    kit_test_pump();
}

void ClockedPages::ClosePopups()
{
    for (int i = 0; i < 10 && Popup(0); ++i) {
        m_frame->closePopupDialog(Popup(0)->getID(), 1);
        kit_test_pump();
    }
}

}  // namespace pagetest
