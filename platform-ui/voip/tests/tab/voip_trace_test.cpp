// The VoIP tab's Trace sub-tab: the compacted list of ready slots, its pages,
// a picked row opening the view page with the texts in the request, and the
// trace file below the test's root; on a frame buffer of its own, the rows
// and the view page drawn.
#include "platform-ui/voip/tests/tab/support/VoipTabTest.h"

#include "gui/framework/CHorizSpinBox.h"
#include "platform-ui/voip/KestaIpTools_TraceVoIP.h"
#include "platform-ui/voip/KestaIpTools_VoIPTraceViewPage.h"
#include "platform-ui/voip/VoipResultManager.h"
#include "platform-ui/voip/VoipRings.h"
#include "platform-ui/voip/VoipTraceList.h"

#include "gui/kit-ext/tests/support/GuiSession.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace voiptabtest;

namespace {

// 2026-12-29 13:04:05 UTC.
time_t startClock()
{
    // The time of day is what the save tests find again in the folder name 130405, so a new value
    // here means new paths there.
    return 1798549445;
}

// The helpers write slots straight into the shared ring g_traceMsg, have the tab rebuild its list
// through refresh(), then read the row captions and the page box back. trace() can give null, so a
// test asserts openTrace() before it uses rows(), page() or refresh().
class VoipTrace : public VoipTabTest {
protected:
    void TearDown() override
    {
        // The clock hook outlives the fixture object, so startClock is taken out before the base
        // class tears down and cannot reach a later test.
        setVoipClock(nullptr);
        VoipTabTest::TearDown();
    }
    CKestaIpTools_TraceVoIP* trace()
    {
        return tab() ? dynamic_cast<CKestaIpTools_TraceVoIP*>(tab()->getChild(CKestaIpTools_VoIP::IDC_TRACE)) : nullptr;
    }
    CKestaIpTools_TraceVoIP* openTrace()
    {
        if (!openVoip(eVoipIpPhone, CKestaIpTools_VoIP::IDC_TRACE))
            return nullptr;
        // Pending window work is run first, so that the sub-tab is looked up once it has been
        // built.
        settle();
        return trace();
    }
    // Slot i filled, its bytes past the texts not zero.
    static void putTrace(int i, const std::string& header, const std::string& message)
    {
        // As written here, a slot holds 4 leading bytes, the header in 80 bytes from offset 4 and
        // the message in 1200 bytes from offset 84.
        uint8_t* slot = g_traceMsg + i * VOIP_TRACE_SLOT_SIZE;
        // The filler makes a reader that runs past a text's terminator show up as stray z
        // characters, which zeroed memory would hide.
        std::memset(slot + 4, 'z', VOIP_TRACE_SLOT_SIZE - 4);
        // The size plus one copies the terminator too. A text of 80 characters or more fills the
        // field and leaves no terminator, which is the case the cutting tests need.
        std::memcpy(slot + 4, header.c_str(), std::min<size_t>(header.size() + 1, 80));
        std::memcpy(slot + 84, message.c_str(), std::min<size_t>(message.size() + 1, 1200));
        // Marked ready last, once both texts are in place.
        voipSetSlotReady(slot, 1);
    }
    static void clearRing() { std::memset(g_traceMsg, 0, VOIP_RING_SLOTS * VOIP_TRACE_SLOT_SIZE); }
    std::vector<std::string> rows()
    {
        std::vector<std::string> out;
        for (int r = 0; r < CKestaIpTools_TraceVoIP::ROWS; ++r) {
            // The question mark tells a row whose caption was not delivered from a row that is
            // truly empty.
            char text[128] = "?";
            trace()->getChild(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST + r)->getCaption(text, sizeof text);
            out.push_back(text);
        }
        return out;
    }
    int page()
    {
        int p = -1;
        trace()->pageBox()->getSelIndex(&p);
        return p;
    }
    int pages()
    {
        int n = -1;
        trace()->pageBox()->getSize(&n);
        return n;
    }
    void refresh(int keepPage)
    {
        // With 1 the page on show is kept; with 0 the list moves to the last page. The pump lets
        // the windows catch up before a test reads them.
        trace()->onMaintain(keepPage);
        pump();
    }
};

TEST_F(VoipTrace, TheListTakesTheReadySlotsInOrder)
{
    ASSERT_NE(nullptr, openTrace());
    ASSERT_NE(nullptr, g_traceMsg);
    clearRing();
    putTrace(0, "INVITE", "a");
    putTrace(2, "100 Trying", "b");
    putTrace(5, "180 Ringing", "c");
    refresh(1);
    // The number before the dot is the position in the compacted list, not the slot: slot 2 is
    // shown as 1 and slot 5 as 2.
    EXPECT_EQ((std::vector<std::string>{"0.INVITE", "1.100 Trying", "2.180 Ringing", "", "", "", ""}), rows());
    EXPECT_EQ(1, pages());

    // Texts that fill their fields are cut inside them.
    putTrace(1, std::string(200, 'h'), std::string(2000, 'm'));
    SVoipTraceEntry entries[VOIP_RING_SLOTS];
    // Slots 0, 1, 2 and 5 are ready now, so the long texts in slot 1 come out as entry 1.
    ASSERT_EQ(4, voipTraceCollect(g_traceMsg, entries));
    // An 80-byte field yields 79 characters and a terminator; likewise 1200 bytes yield 1199 for
    // the message.
    EXPECT_EQ(std::string(79, 'h'), entries[1].header);
    EXPECT_EQ(std::string(1199, 'm'), entries[1].message);
    EXPECT_EQ(0, voipTraceCollect(nullptr, entries));
}

TEST_F(VoipTrace, SevenToAPageAndTheLastPageOnAReport)
{
    ASSERT_NE(nullptr, openTrace());
    clearRing();
    // Seven entries fill one page exactly, the boundary at which a second, empty page must not
    // appear.
    for (int i = 0; i < 7; ++i)
        putTrace(i, "h" + std::to_string(i), "m");
    refresh(0);
    EXPECT_EQ(1, pages());
    EXPECT_EQ("6.h6", rows()[6]);

    putTrace(7, "BYE", "m");
    refresh(1);
    EXPECT_EQ(2, pages());
    EXPECT_EQ(0, page()) << "the shown page is kept";
    refresh(0);
    EXPECT_EQ(1, page());
    // Numbering runs on across pages: the eighth entry is number 7 and sits alone in the first row
    // of page 1.
    EXPECT_EQ((std::vector<std::string>{"7.BYE", "", "", "", "", "", ""}), rows());

    // Paging back through the spin box.
    trace()->pageBox()->setCurIndex(0);
    // The command is sent by hand after the index is set, so the rows are refilled from page 0 by
    // the tab's own handler.
    trace()->onCommand(CKestaIpTools_TraceVoIP::IDC_PAGE, 0xEF75, nullptr);
    pump();
    EXPECT_EQ("0.h0", rows()[0]);

    // Cleared: the rows empty, the positions kept.
    clearRing();
    refresh(0);
    EXPECT_EQ(std::vector<std::string>(7, ""), rows());
    // The eight entries had made two pages, and that count stays although no slot is ready any
    // more.
    EXPECT_EQ(2, pages());
}

TEST_F(VoipTrace, APickedRowOpensTheMessageAsItWas)
{
    ASSERT_NE(nullptr, openTrace());
    std::vector<int> asked;
    // Wraps the real page allocator to record which page ids the frame asks for.
    m_frame->pages = [&](int pageId, void* params) -> CMainPage* {
        asked.push_back(pageId);
        return kestaVoipAllocPage(pageId, params);
    };
    clearRing();
    putTrace(0, "INVITE sip:bob", "INVITE sip:bob SIP/2.0\r\nVia: x");
    putTrace(1, "200 OK", "SIP/2.0 200 OK");
    refresh(1);

    // Two entries fill rows 0 and 1, so row 5 has a caption of nothing and no entry behind it.
    trace()->onCommand(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST + 5, CKestaIpTools_TraceVoIP::kRowPicked, nullptr);
    settle();
    EXPECT_TRUE(asked.empty()) << "an empty row opens nothing";

    // The slot is overwritten between the pick and settle(). The view must still show the old
    // texts, which holds because the request carries its own copy and not a pointer into the ring.
    trace()->onCommand(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST + 1, CKestaIpTools_TraceVoIP::kRowPicked, nullptr);
    putTrace(1, "rewritten", "rewritten");  // before the frame handles the request
    settle();
    // One request in total: the pick of the empty row added none.
    ASSERT_EQ(std::vector<int>{31212}, asked);
    auto* view = dynamic_cast<CKestaIpTools_VoIPTraceViewPage*>(m_frame->getMainPage(31212));
    ASSERT_NE(nullptr, view);
    EXPECT_STREQ("200 OK", view->header());
    EXPECT_STREQ("SIP/2.0 200 OK", view->message());
    char text[128] = "";
    // The top bar shows a page's text only when the page says it gave one.
    EXPECT_EQ(1, view->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ("VoIP Trace View", text);
    EXPECT_EQ(1, view->getTopText(text, sizeof text));
    EXPECT_STREQ("200 OK", text);
    EXPECT_NE(nullptr, tab()) << "the IP tools page stays below";
}

TEST(VoipTraceViewHook, OnlyPage31212WithARequest)
{
    SVoipTraceViewRequest request{};
    request.portId = 1002;
    std::memset(request.header, 'h', sizeof request.header);  // no terminator
    std::memset(request.message, 'm', sizeof request.message);
    // The hook declines with null both when the parameters are missing and when the page id is
    // another one, even with a valid request.
    EXPECT_EQ(nullptr, kestaVoipAllocPage(31212, nullptr));
    EXPECT_EQ(nullptr, kestaVoipAllocPage(31204, &request));
    CMainPage* page = kestaVoipAllocPage(31212, &request);
    auto* view = dynamic_cast<CKestaIpTools_VoIPTraceViewPage*>(page);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ(std::string(79, 'h'), view->header());
    EXPECT_EQ(std::string(1199, 'm'), view->message());
    // No frame has taken this page over, so the test has to free it.
    delete page;

    CKestaIpTools_VoIPTraceViewPage none("v", 1, nullptr, nullptr);
    char text[16] = "x";
    // Without a request there is no text to give: the return is 0 and the buffer is emptied, so
    // the x put in beforehand must be gone.
    EXPECT_EQ(0, none.getTopText(text, sizeof text));
    EXPECT_STREQ("", text);
}

// A file that cannot be opened gives the same empty string as an empty file; a test that must tell
// them apart uses stat().
std::string slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST_F(VoipTrace, TheSaveWritesOneRecordAMessage)
{
    ASSERT_NE(nullptr, openTrace());
    // The fixed clock goes in before startVoipTest(), so that the start of the measurement and the
    // save both see 13:04:05.
    setVoipClock(startClock);
    engine()->getResult()->startVoipTest();
    clearRing();
    putTrace(0, "INVITE", "INVITE sip:bob SIP/2.0");
    putTrace(3, std::string(90, 'h'), "BYE");
    const std::string dir = m_root.file("/home/root/storage/result/voip/130405");
    ASSERT_EQ(0, trace()->saveViewMsgData());

    // Two records: each text cut inside its field and zero-filled after.
    const std::string expected = slurp(VOIP_TAB_FIXTURES "/trace-two-messages.bin");
    // A record is 80 header bytes plus 1200 message bytes, without the slot's 4 leading bytes. The
    // size check also stops a fixture that failed to load from comparing equal to a missing
    // output.
    ASSERT_EQ(2u * 1280u, expected.size());
    EXPECT_TRUE(expected == slurp(dir + "/TraceData")) << "not byte for byte the golden file";
    struct stat st {};
    ASSERT_EQ(0, stat(dir.c_str(), &st));
    EXPECT_EQ(0700u, st.st_mode & 0777u);

    // A second save of the measurement rewrites the file.
    clearRing();
    ASSERT_EQ(0, trace()->saveViewMsgData());
    EXPECT_EQ("", slurp(dir + "/TraceData"));
}

TEST_F(VoipTrace, NoRingAttachedWritesAnEmptyFile)
{
    ASSERT_NE(nullptr, openTrace());
    setVoipClock(startClock);
    engine()->getResult()->startVoipTest();
    clearRing();
    putTrace(0, "INVITE", "INVITE sip:bob SIP/2.0");
    // Slot 0 is filled first, so an empty file can come from the null pointer and not from an
    // empty ring. The pointer is put back before the result is asserted, because a failing ASSERT
    // leaves the test at once.
    uint8_t* const ring = g_traceMsg;
    ASSERT_NE(nullptr, ring);
    g_traceMsg = nullptr;
    const int ret = trace()->saveViewMsgData();
    g_traceMsg = ring;
    ASSERT_EQ(0, ret);
    const std::string path = m_root.file("/home/root/storage/result/voip/130405/TraceData");
    struct stat st {};
    ASSERT_EQ(0, stat(path.c_str(), &st)) << "the file is written";
    EXPECT_EQ(0, st.st_size);
}

TEST_F(VoipTrace, APlantedLinkIsNotFollowed)
{
    ASSERT_NE(nullptr, openTrace());
    setVoipClock(startClock);
    engine()->getResult()->startVoipTest();
    const std::string outside = m_root.file("/outside");
    ASSERT_EQ(0, mkdir(outside.c_str(), 0700));
    // Written before the link is made, since symlink() needs the parent folder to exist; it is
    // read back at the end to show that the refused save left its neighbour alone.
    m_root.put("/home/root/storage/result/keep", "x");
    ASSERT_EQ(0, symlink(outside.c_str(), m_root.file("/home/root/storage/result/voip").c_str()));
    EXPECT_EQ(-1, trace()->saveViewMsgData());
    EXPECT_NE(0, access((outside + "/130405").c_str(), F_OK)) << "nothing made through the link";
    EXPECT_EQ("x", m_root.read("/home/root/storage/result/keep"));
}

class VoipTraceScreen : public VoipTrace {
protected:
    void SetUp() override
    {
        // Both settings must be in place before the base SetUp() runs, as that is where the screen
        // is prepared.
        m_onScreen = true;
        m_withBar = 2;
        VoipTrace::SetUp();
    }
    // Pixels of a window (its border left out) other than its top-left colour.
    static int inked(const guitest::CShot& shot, CWnd* w)
    {
        RECT rc = clientOnScreen(w);
        rc.left += 2, rc.top += 2, rc.right -= 2, rc.bottom -= 2;
        // The top-left pixel inside the border stands for the background, so a window of one plain
        // colour counts 0.
        return shot.countOther(rc, shot.at(rc.left, rc.top));
    }
};

TEST_F(VoipTraceScreen, TheFilledRowsAreDrawnAndTheRestLeftBlank)
{
    ASSERT_NE(nullptr, openTrace());
    clearRing();
    putTrace(0, "INVITE", "a");
    putTrace(2, "100 Trying", "b");
    putTrace(5, "180 Ringing", "c");
    refresh(1);
    settle();
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    // Slots 0, 2 and 5 are compacted into rows 0 to 2, so ink is expected there and none in rows 3
    // to 6.
    for (int r = 0; r < CKestaIpTools_TraceVoIP::ROWS; ++r) {
        const int ink = inked(shot, trace()->getChild(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST + r));
        if (r < 3)
            EXPECT_GT(ink, 30) << "row " << r << " drawn";
        else
            EXPECT_EQ(0, ink) << "row " << r << " blank";
    }
    EXPECT_GT(inked(shot, trace()->pageBox()), 20) << "the page box drawn";

    clearRing();
    refresh(0);
    settle();
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_EQ(0, inked(shot, trace()->getChild(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST))) << "cleared";
}

TEST_F(VoipTraceScreen, TheViewPageDrawsTheMessage)
{
    ASSERT_NE(nullptr, openTrace());
    m_frame->pages = [](int pageId, void* params) { return kestaVoipAllocPage(pageId, params); };
    clearRing();
    const std::string message = "SIP/2.0 200 OK\r\nVia: SIP/2.0/UDP 192.168.8.20:6060\r\nCSeq: 1 INVITE";
    putTrace(0, "200 OK", message);
    refresh(1);
    trace()->onCommand(CKestaIpTools_TraceVoIP::IDC_ROW_FIRST, CKestaIpTools_TraceVoIP::kRowPicked, nullptr);
    settle();
    auto* view = dynamic_cast<CKestaIpTools_VoIPTraceViewPage*>(m_frame->getMainPage(31212));
    ASSERT_NE(nullptr, view);
    // Passing null asks for the first child, which is expected to be the text view holding the
    // message.
    CWnd* text = view->getNextChild(nullptr);
    ASSERT_NE(nullptr, text);
    ASSERT_TRUE(text->isTextView());
    char caption[256] = "";
    text->getCaption(caption, sizeof caption);
    // The line breaks of the message must survive into the caption unchanged.
    EXPECT_EQ(message, caption);
    guitest::CShot shot;
    ASSERT_TRUE(m_screen->dump(&shot));
    EXPECT_GT(inked(shot, text), 200) << "the message drawn";
}

}  // namespace
