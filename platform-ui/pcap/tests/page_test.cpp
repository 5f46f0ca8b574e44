// The packet capture page on the kit's memory screen against the daemons'
// stand-in: Start and Stop with the commands they send and the button that
// shows at once, the reports and the state they bring, the close question,
// the result-save queries and the capture file the page lets go.
#include "platform-ui/pcap/KestaPacketCaptureSetup.h"
#include "platform-ui/pcap/tests/support/PcapShellTest.h"

#include "client/KestaNetClient.h"
#include "store/StoreWire.h"

#include <ctime>

using namespace pcaptest;

namespace {

using Page = CKestaPacketCapturePage;

class CapturePage : public PcapShellTest {
protected:
    // Also answers false when the page has no Setup tab, so a false result alone does not show
    // that the tab exists.
    bool setupReadOnly(Page* p)
    {
        CWnd* setup = p->getChild(Page::TAB_SETUP);
        return setup && setup->isReadOnly();
    }
};

TEST_F(CapturePage, StartSendsTheSetupWithTheRunFlagAndStartTimeAndStopClearsTheFlag)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    // Word 1 keeps its loaded value; the rest of the record goes as it is.
    qostore_put32(setup() + 4, 0x11223344);
    // A marker inside the compared range of bytes 20 to 139, to show that the values of the record
    // are carried over and not just its zeros.
    qostore_put32(setup() + 32, 777);
    // Copied before Start, so the comparison below is against the record as the user left it.
    const std::vector<uint8_t> before(setup(), setup() + 140);
    EXPECT_TRUE(shows(Page::IDC_START));
    EXPECT_FALSE(shows(Page::IDC_STOP));

    const uint64_t from = m_daemons->NextSeq();
    // The two clock readings enclose the start call, so the time sent may fall anywhere between
    // them, even when a second passes during the call.
    const int32_t t0 = static_cast<int32_t>(std::time(nullptr));
    p->onCommand(Page::IDC_START, 0, nullptr);
    const int32_t t1 = static_cast<int32_t>(std::time(nullptr));
    EXPECT_TRUE(shows(Page::IDC_STOP)) << "Stop at once, before any report";
    EXPECT_FALSE(shows(Page::IDC_START));
    EXPECT_FALSE(setupReadOnly(p)) << "editable until the first report";
    ASSERT_TRUE(m_daemons->WaitFor(10123, 3000, nullptr, from));
    std::vector<std::vector<uint8_t>> sent = starts(from);
    ASSERT_EQ(1u, sent.size()) << "one start command";
    ASSERT_EQ(140u, sent[0].size());
    EXPECT_EQ(1, qostore_get32(&sent[0][0]));
    EXPECT_EQ(0x11223344, qostore_get32(&sent[0][4]));
    const int32_t started = qostore_get32(&sent[0][16]);
    EXPECT_LE(t0, started);
    EXPECT_GE(t1, started);
    // The words before byte 20 are checked one by one above, except for bytes 8 to 15, the words
    // in which the frames tab keeps its selected packet.
    for (size_t i = 20; i < 140; ++i)
        EXPECT_EQ(before[i], sent[0][i]) << "byte " << i;

    // A new sequence number keeps the start command sent earlier out of the count for the stop.
    const uint64_t stopFrom = m_daemons->NextSeq();
    p->onCommand(Page::IDC_STOP, 0, nullptr);
    EXPECT_TRUE(shows(Page::IDC_START)) << "Start at once";
    EXPECT_FALSE(shows(Page::IDC_STOP));
    ASSERT_TRUE(m_daemons->WaitFor(10123, 3000, nullptr, stopFrom));
    sent = starts(stopFrom);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0, qostore_get32(&sent[0][0]));
    EXPECT_EQ(0x11223344, qostore_get32(&sent[0][4]));
}

TEST_F(CapturePage, StartClearsTheTracePageChoice)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    auto* ui = reinterpret_cast<unsigned char*>(g_pKestaClient->getNetClientOBJ(kPort)->getUISettings());
    ASSERT_NE(nullptr, ui);
    // The two words to be cleared and their neighbours on both sides start out non-zero, so a
    // clear that misses one or runs too far shows up.
    qostore_put32(ui + 80, 9);
    qostore_put32(ui + 84, 1);
    qostore_put32(ui + 88, 5);
    qostore_put32(ui + 92, 9);
    EXPECT_EQ(0, p->startPCapTest());
    EXPECT_EQ(0, qostore_get32(ui + 84));
    EXPECT_EQ(0, qostore_get32(ui + 88));
    EXPECT_EQ(9, qostore_get32(ui + 80)) << "its neighbours stay";
    EXPECT_EQ(9, qostore_get32(ui + 92));
}

TEST_F(CapturePage, TheReportsStateDecidesRunningOrEnded)
{
    const std::string file = captureFile();
    const struct {
        int32_t state;
        bool running;
    } cases[] = {{3, true}, {4, true}, {5, false}, {6, false}};
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Start comes first in all four cases, so states 5 and 6 have to end a capture that the
        // client holds as running, not just leave an idle one idle.
        p->onCommand(Page::IDC_START, 0, nullptr);
        EXPECT_EQ(0, feed(p, report(c.state, file, 1, 1)));
        EXPECT_EQ(c.state, qostore_get32(result())) << "the record holds the report";
        EXPECT_EQ(c.running, capture()->isPCapRunning() != 0);
        EXPECT_EQ(c.running, shows(Page::IDC_STOP));
        EXPECT_EQ(!c.running, shows(Page::IDC_START));
        EXPECT_EQ(c.running, setupReadOnly(p)) << "Setup read-only while running";
        // Ends the capture for states 3 and 4 as well, so the next case begins from a stopped one.
        p->onCommand(Page::IDC_STOP, 0, nullptr);
        EXPECT_FALSE(setupReadOnly(p)) << "editable after a stop";
    }
}

TEST_F(CapturePage, AReportOfARunningCaptureAfterAStopRunsAgain)
{
    const std::string file = captureFile();
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    p->onCommand(Page::IDC_START, 0, nullptr);
    p->onCommand(Page::IDC_STOP, 0, nullptr);
    ASSERT_FALSE(capture()->isPCapRunning());
    // The daemon's report wins over the local stop: state 4 arriving after it sets the client
    // running again, and the buttons and the setup follow.
    EXPECT_EQ(0, feed(p, report(4, file, 2, 2)));
    EXPECT_TRUE(capture()->isPCapRunning());
    EXPECT_TRUE(shows(Page::IDC_STOP));
    EXPECT_TRUE(setupReadOnly(p));
}

TEST_F(CapturePage, OtherReportsAreNotTakenAndTheRecordStays)
{
    const std::string file = captureFile();
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    // Puts state 6 in the record first. The refused reports all carry state 4, so taking one by
    // mistake would change the record and set the capture running.
    ASSERT_EQ(0, feed(p, report(6, file)));
    std::vector<uint8_t> shortReport = report(4, file, 1, 1);
    // One byte short of the 268 bytes of a result record.
    shortReport.resize(267);
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        int port;
        int type;
    } cases[] = {
        {"267 bytes", shortReport, kPort, 20121},
        {"another port", report(4, file, 1, 1), 1003, 20121},
        {"another type", report(4, file, 1, 1), kPort, 20120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(-1, feed(p, c.bytes, c.port, c.type));
        EXPECT_EQ(6, qostore_get32(result()));
        EXPECT_FALSE(capture()->isPCapRunning());
    }
    // The type, port and size are right here, so the missing data is the sole ground for the
    // refusal.
    EXPECT_EQ(-1, p->onTestReport(20121, kPort, nullptr, 268)) << "no data";
    EXPECT_EQ(6, qostore_get32(result()));
}

TEST_F(CapturePage, ClosingWhileRunningAsksAndYesStopsAndCloses)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    EXPECT_STREQ("Exit Packet Capture test?", p->getCloseTitle());
    EXPECT_STREQ("Packet Capture test is still running. Are you sure you want to exit?", p->getCloseInfo());
    EXPECT_EQ(1, p->isAbleClose(0)) << "nothing runs";
    p->onCommand(Page::IDC_START, 0, nullptr);

    // Answering 0 also opens the question, and the page stays until onPopupClosed brings the
    // answer: 7 is No, 6 is Yes.
    EXPECT_EQ(0, p->isAbleClose(0));
    settle();
    EXPECT_NE(nullptr, m_frame->getPopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE)) << "the question shows";
    m_frame->closePopupDialog(CMainFrame::IDD_UILIB_CLOSEPAGE, 7);
    p->onPopupClosed(CMainFrame::IDD_UILIB_CLOSEPAGE, 7);
    settle();
    ASSERT_EQ(p, page()) << "No keeps the page";
    EXPECT_TRUE(capture()->isPCapRunning()) << "and the capture";

    // Taken after Start, so the one command counted below is the stop that Yes sends.
    const uint64_t from = m_daemons->NextSeq();
    p->onPopupClosed(CMainFrame::IDD_UILIB_CLOSEPAGE, 6);
    settle();
    // From here p serves only as an address to compare with, since closing destroys the page.
    EXPECT_NE(p, page()) << "Yes closes";
    EXPECT_FALSE(capture()->isPCapRunning());
    ASSERT_TRUE(m_daemons->WaitFor(10123, 3000, nullptr, from));
    const auto sent = starts(from);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(0, qostore_get32(&sent[0][0])) << "the stop";
}

TEST_F(CapturePage, AForcedCloseStopsTheCaptureAndTheFileIsLetGo)
{
    const std::string file = captureFile();
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    p->onCommand(Page::IDC_START, 0, nullptr);
    // A report of state 4 that names an existing file makes the client open it, which gives the
    // test a descriptor to see closed.
    ASSERT_EQ(0, feed(p, report(4, file, 1, 1)));
    ASSERT_GE(capture()->getCaptureFile(), 0);
    // With argument 1 the page agrees to close even though a capture runs, where 0 would ask
    // first.
    EXPECT_EQ(1, p->isAbleClose(1));
    p->closePage(1);
    settle();
    EXPECT_NE(p, page());
    EXPECT_FALSE(capture()->isPCapRunning());
    EXPECT_EQ(-1, capture()->getCaptureFile()) << "the destructor closed it";
}

TEST_F(CapturePage, TheResultIsDescribedOnlyOnceTheCaptureEnded)
{
    const std::string file = captureFile();
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    char name[64] = "?";
    int port = 0, type = 0;
    EXPECT_EQ(-1, p->getResultInfo(name, &port, &type, sizeof name)) << "before any report";
    const struct {
        int32_t state;
        int answer;
    } cases[] = {{3, -1}, {4, -1}, {5, 0}, {6, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // Set back for each case, so a refused query is seen to write nothing and an accepted one
        // cannot pass on values left from the case before.
        std::snprintf(name, sizeof name, "?");
        port = type = 0;
        feed(p, report(c.state, file));
        EXPECT_EQ(c.answer, p->getResultInfo(name, &port, &type, sizeof name));
        EXPECT_EQ(c.answer == 0 ? "Packet Capture Result" : "?", std::string(name));
        EXPECT_EQ(c.answer == 0 ? kPort : 0, port);
        EXPECT_EQ(c.answer == 0 ? 12503 : 0, type);
    }
    // The last report was state 6, so there is a result to describe; the call then succeeds even
    // with no place to put the answers.
    EXPECT_EQ(0, p->getResultInfo(nullptr, nullptr, nullptr, 0));
}

TEST_F(CapturePage, TheMeasurementRecordsGoOnlyForThePortsCaptureResult)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    // Both the port and the type must match. Type 12503 on port 1003 is refused just as another
    // type on the page's own port is.
    const struct {
        int port;
        int type;
        int answer;
    } cases[] = {{kPort, 12503, 0}, {1003, 12503, -1}, {kPort, 10111, -1}, {kPort, 12502, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " " + std::to_string(c.type));
        void* data = nullptr;
        int size = -5, flag = -5;
        EXPECT_EQ(c.answer, p->getMeasSetup(c.port, c.type, &data, &size, &flag));
        EXPECT_EQ(c.answer == 0 ? static_cast<void*>(setup()) : nullptr, data);
        EXPECT_EQ(c.answer == 0 ? 140 : -5, size);
        EXPECT_EQ(c.answer == 0 ? 0 : -5, flag);
        // Just the pointer is set back between the two queries; an accepted result query must
        // still replace the size 140 with 268.
        data = nullptr;
        EXPECT_EQ(c.answer, p->getMeasResult(c.port, c.type, &data, &size, &flag));
        EXPECT_EQ(c.answer == 0 ? static_cast<void*>(result()) : nullptr, data);
        EXPECT_EQ(c.answer == 0 ? 268 : -5, size);
    }
    EXPECT_EQ(0, p->getMeasResult(kPort, 12503, nullptr, nullptr, nullptr));
    // The environment queries answer 0 but leave the size at -5, so a caller cannot take an answer
    // of 0 to mean that a record was handed over.
    void* data = &data;
    int size = -5;
    EXPECT_EQ(0, p->getEnvSetup(kPort, 12503, &data, &size, nullptr));
    EXPECT_EQ(0, p->getEnvResult(kPort, 12503, &data, &size, nullptr));
    EXPECT_EQ(-5, size) << "no environment records";
}

TEST_F(CapturePage, ThePageBelongsToTheAdvancedTools)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    char text[128] = {};
    EXPECT_EQ(1, p->getTopNavigationText(text, sizeof text));
    EXPECT_STREQ(">Home->Advanced Tools->Packet Capture", text);
    // The answer stays 1 without a buffer, so it does not depend on any text being written.
    EXPECT_EQ(1, p->getTopNavigationText(nullptr, 0));
    EXPECT_EQ(1, p->isRelateMenuEntry());
    EXPECT_EQ(31104, p->getMenuEntryID());
    EXPECT_EQ(kPort, p->getPortID());
    char caption[32] = {};
    ASSERT_NE(nullptr, m_frame->getToolBox());
    m_frame->getToolBox()->getCaption(caption, sizeof caption);
    EXPECT_STREQ("PacketCapture toolbox", caption);
}

TEST_F(CapturePage, APageOpenedDuringACaptureShowsStopAndAReadOnlySetup)
{
    const std::string file = captureFile();
    // The capture starts through the client before the page exists. The page must therefore take
    // its buttons and the read-only state from the client when it is made, not wait for a report.
    capture()->pcapTest_start(nullptr);
    // The vector from report() lives until the end of this statement, so its data stays valid for
    // the whole call.
    capture()->addDataReport(kPort, 20121, report(4, file, 1, 1).data(), 268);
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    EXPECT_TRUE(shows(Page::IDC_STOP));
    EXPECT_FALSE(shows(Page::IDC_START));
    EXPECT_TRUE(setupReadOnly(p));
}

// The stand-in's capture through the frame's IPC step: Start, its state-4
// reports, Stop; the capture file lies under the root and Setup is
// editable again.
TEST_F(CapturePage, ACaptureOfTheStandIn)
{
    Page* p = openPage();
    ASSERT_NE(nullptr, p);
    p->onCommand(Page::IDC_START, 0, nullptr);
    // Runs the frame's receive pass until the condition holds, checking it before each pass. The
    // limit of 200 turns a report that does not come into a failed assertion instead of an endless
    // loop.
    auto step = [&](const std::function<bool()>& done) {
        for (int i = 0; i < 200 && !done(); ++i) {
            m_frame->onReceiveIPC(20000);
            settle();
        }
        return done();
    };
    // The word at 248 is the packet count. Waiting for 10 means the state, the file and the setup
    // are checked after the last of the packets is reported.
    ASSERT_TRUE(step([&] { return qostore_get32(result() + 248) == 10; })) << "all ten packets reported";
    EXPECT_EQ(4, qostore_get32(result()));
    EXPECT_TRUE(setupReadOnly(p));
    EXPECT_GE(capture()->getCaptureFile(), 0);
    // The file name is a terminated text that starts right behind the state word, at byte 4.
    const std::string file(reinterpret_cast<const char*>(result() + 4));
    // rfind with position 0 can match just at the start, so the result 0 means the name begins
    // with this directory.
    EXPECT_EQ(0u, file.rfind(m_root.path() + "/tmp/pcap/", 0)) << file;
    p->onCommand(Page::IDC_STOP, 0, nullptr);
    // Start shows as soon as Stop is pressed, but the file is closed by the report that changes
    // the state, so the test waits for state 6 before it looks.
    ASSERT_TRUE(step([&] { return qostore_get32(result()) == 6; }));
    EXPECT_FALSE(setupReadOnly(p));
    EXPECT_TRUE(shows(Page::IDC_START));
    EXPECT_EQ(-1, capture()->getCaptureFile()) << "closed when the state left 4";
}

}  // namespace
