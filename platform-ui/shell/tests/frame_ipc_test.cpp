// The frame's IPC step: commands out of its one socket to the daemon of
// their type, units in delivered by their cookie, malformed and foreign
// datagrams dropped, and units reassembled from the module's stream.
#include "platform-ui/shell/tests/support/ShellTest.h"

#include "platform/daemons/Scenario.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace shelltest;
using daemonsim::test::unitBytes;

namespace {

// Shared ground for the datagram tests and, through ModuleStream, for the stream tests further
// down. The numbers in these tests rest on one layout: a unit is a 32-byte header followed by its
// payload.
class FrameIpc : public ShellTest {
protected:
    // Sends size bytes of 0x42 on port 3 and hands back the result of AfxSendTestCommand, which
    // the tests read as 1 for taken and 0 for refused. A size of 0 passes a null pointer in place
    // of the empty vector's data.
    int command(int type, int size)
    {
        std::vector<uint8_t> payload(static_cast<size_t>(size), 0x42);
        return AfxSendTestCommand(type, 3, size ? payload.data() : nullptr, size, nullptr);
    }
};

// 65,504 payload bytes fill the send buffer and are taken; over IPv4 a
// datagram carries at most 65,507 bytes, so the largest that arrives is
// 65,475 bytes of payload.
TEST_F(FrameIpc, TheLargestCommandIsTakenOneMoreIsRefused)
{
    // The sequence number is taken before anything is sent, so WaitFor and Received look only at
    // units from this test.
    const uint64_t from = m_daemons->NextSeq();
    // 65,504 + 32 header bytes make 65,536. The result is 1 although no IPv4 datagram can carry
    // that much, so a 1 means taken, not arrived.
    EXPECT_EQ(1, command(10050, 65504));
    // 65,475 + 32 = 65,507, the most that one IPv4 datagram carries, so this one must also arrive.
    EXPECT_EQ(1, command(10053, 65475));
    daemonsim::test::SReceivedUnit got;
    ASSERT_TRUE(m_daemons->WaitFor(10053, 5000, &got, from));
    EXPECT_EQ(65507u, got.length);
    EXPECT_EQ(m_frame->getReplyToken(), got.cookie) << "the frame by default";
    EXPECT_EQ(0, command(10051, 65505));
    // An empty command is a valid one. It is sent after the refused 10051, so waiting for it gives
    // a 10051 sent by mistake the time to show up in the list below.
    EXPECT_EQ(1, command(10052, 0));
    ASSERT_TRUE(m_daemons->WaitFor(10052, 5000, nullptr, from));
    for (const auto& u : m_daemons->Received(from))
        EXPECT_NE(10051, u.type);
}

TEST_F(FrameIpc, CommandsGoToTheDaemonOfTheirType)
{
    EXPECT_EQ(htonl(INADDR_LOOPBACK), m_frame->ipc().localAddr().sin_addr.s_addr) << "both daemons are on loopback";
    EXPECT_NE(0, m_frame->ipc().localAddr().sin_port);
    const uint64_t from = m_daemons->NextSeq();
    struct {
        int type;
        const char* daemon;  // null: sent nowhere
    } const cases[] = {{10200, "network"}, {10000, "engine"}, {19999, "engine"}, {30000, nullptr}, {20000, nullptr}};
    // The result is 1 for 30000 and 20000 too, which no daemon gets. Only the units the daemons
    // received tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(1, command(c.type, 4)) << c.type;
    // Two waits, one for each daemon, because the two receive independently of each other. 19999
    // follows 10000 to the engine, so it is the later of that daemon's two.
    ASSERT_TRUE(m_daemons->WaitFor(19999, 5000, nullptr, from));
    ASSERT_TRUE(m_daemons->WaitFor(10200, 5000, nullptr, from));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        int seen = 0;
        for (const auto& u : m_daemons->Received(from))
            if (u.type == c.type) {
                ++seen;
                EXPECT_EQ(c.daemon, u.daemon);
                // 32 header bytes and the 4 of payload; the port is the fixed 3 from command().
                EXPECT_EQ(36u, u.length);
                EXPECT_EQ(3, u.port);
            }
        EXPECT_EQ(c.daemon ? 1 : 0, seen);
    }
}

TEST_F(FrameIpc, UnitsGoToTheirCookiesWindow)
{
    auto* page = new CRecordPage("page");
    // The factory knows page 35001 and nothing else. The later move to 35002 therefore brings no
    // page of the test's, but still closes this one.
    m_frame->pages = [&](int id, void*) -> CMainPage* { return id == 35001 ? page : nullptr; };
    m_frame->gotoPage(35001, nullptr, 0, 0, 0, 0);
    settle();
    ASSERT_EQ(page, m_frame->getMainPage(35001));
    // The cookie is copied while the page is open, because it is needed again after the page has
    // closed.
    const uint32_t pageCookie = cookieOf(page);
    raw(unitBytes(20006, 7, 0, words({5})));
    ASSERT_TRUE(receive(1));
    EXPECT_EQ("20006 7 4", m_frame->reports[0]);
    // The page's unit goes first and a unit for the frame second. Once the frame's second report
    // is there, the page's unit has been handled as well, and no separate wait is needed.
    raw(unitBytes(20085, 8, pageCookie, words({1, 2})));
    raw(unitBytes(20006, 9, 0, words({6})));
    ASSERT_TRUE(receive(2));
    EXPECT_EQ("20006 9 4", m_frame->reports[1]) << "the page's unit never reached the frame";
    ASSERT_EQ(1u, page->got.size());
    EXPECT_EQ("report 20085 8 8", page->got[0]);
    // The page closes: its cookie names nothing any more.
    m_frame->gotoPage(35002, nullptr, 0, 0, 0, 0);
    settle();
    ASSERT_EQ(nullptr, m_frame->getMainPage(35001));
    // The same order again with a cookie that has gone stale: the frame's unit behind it shows
    // that the stale one was passed over. A total of three reports proves that it did not fall to
    // the frame instead. The page pointer is not used from here on.
    raw(unitBytes(20085, 8, pageCookie, words({1, 2})));
    raw(unitBytes(20006, 10, 0, words({7})));
    ASSERT_TRUE(receive(3));
    EXPECT_EQ("20006 10 4", m_frame->reports[2]);
    EXPECT_EQ(3u, m_frame->reports.size());
}

// A page whose report handler runs a modal loop's receive step.
class CNestingPage : public CRecordPage {
public:
    explicit CNestingPage(CKestaMainFrame* frame) : CRecordPage("nesting"), m_frame(frame) {}
    // The report is recorded before the nested steps run, so the test's loop sees it as soon as
    // this handler returns. Three steps are tried, each of which could have taken the waiting
    // unit.
    int onTestReport(int type, int port, void* data, int size) override
    {
        CRecordPage::onTestReport(type, port, data, size);
        for (int i = 0; i < 3; ++i)
            m_frame->onReceiveIPC(50000);
        return 0;
    }

private:
    // Borrowed: the page calls into the frame but never deletes it.
    CKestaMainFrame* m_frame;
};

TEST_F(FrameIpc, AReceiveStepInsideADeliveryReadsNothing)
{
    auto* page = new CNestingPage(m_frame);
    m_frame->pages = [&](int id, void*) -> CMainPage* { return id == 35001 ? page : nullptr; };
    m_frame->gotoPage(35001, nullptr, 0, 0, 0, 0);
    settle();
    // Both units are sent before the first step, so that the nested steps have something they
    // could read.
    raw(unitBytes(20085, 1, cookieOf(page), words({1})));
    raw(unitBytes(20006, 2, 0, words({2})));
    // receive(1) would not do here: it waits for a report to the frame and would take the second
    // unit as well. The loop ends once the page has its report, after at most 100 steps.
    for (int i = 0; i < 100 && page->got.empty(); ++i)
        m_frame->onReceiveIPC(50000);
    ASSERT_EQ(1u, page->got.size());
    EXPECT_TRUE(m_frame->reports.empty()) << "the second unit waited";
    ASSERT_TRUE(receive(1));
    EXPECT_EQ("20006 2 4", m_frame->reports[0]);
}

TEST_F(FrameIpc, MalformedAndForeignDatagramsAreDroppedAndTheNextTaken)
{
    // 36 bytes, 32 of header and 4 of payload. Each bad unit below is a copy with a single thing
    // changed, so a drop can have only that cause.
    std::vector<uint8_t> good = unitBytes(20006, 1, 0, words({1}));
    // 31 bytes, one short of a whole header.
    std::vector<uint8_t> shortUnit(good.begin(), good.begin() + 31);
    std::vector<uint8_t> magic = good;
    magic[6] = 'X';
    std::vector<uint8_t> longUnit = good;
    // Byte 8 is the low byte of the length field, which held 36.
    longUnit[8] = 37;  // one byte more than the datagram
    for (const auto* bad : {&shortUnit, &magic, &longUnit})
        raw(*bad);
    // This unit is well formed and differs by its sender alone, a socket that is neither daemon.
    // Its port 2 sets it apart from the good unit's port 3.
    daemonsim::test::CUdpPeer stranger;
    ASSERT_TRUE(stranger.Send(m_frame->ipc().localAddr(), unitBytes(20006, 2, 0, words({2}))));
    raw(unitBytes(20006, 3, 0, words({3})));
    ASSERT_TRUE(receive(1));
    // Further steps, so that a bad unit accepted late would still be counted before the check for
    // exactly one report.
    for (int i = 0; i < 5; ++i)
        m_frame->onReceiveIPC(1000);
    ASSERT_EQ(1u, m_frame->reports.size());
    EXPECT_EQ("20006 3 4", m_frame->reports[0]);
}

// ---- the module stream ----

class ModuleStream : public FrameIpc {
protected:
    // Hands a piece of bytes straight to the frame's stream handler without a socket, so each test
    // chooses where the chunks are cut. The caller keeps from + n within bytes. The tests expect 0
    // for accepted data, even when a unit is still incomplete, and -1 for malformed data.
    int feed(const std::vector<uint8_t>& bytes, size_t from, size_t n)
    {
        return m_frame->handleModuleData(bytes.data() + from, static_cast<int>(n));
    }
    // A listener the module link connects to; the accepted peer end.
    void link()
    {
        m_listen = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        // The port is still 0 here, so the system picks a free one and getsockname reads it back
        // below. The ASSERT macros need a function returning void, and a failure leaves link()
        // alone, not the test that called it.
        ASSERT_EQ(0, bind(m_listen, reinterpret_cast<sockaddr*>(&a), sizeof a));
        ASSERT_EQ(0, listen(m_listen, 1));
        ASSERT_EQ(0, getsockname(m_listen, reinterpret_cast<sockaddr*>(&a), &len));
        m_frame->ipc().setModuleAddr(a);
        // The socket already listens, so the connection can wait in its queue until accept() takes
        // it. That lets one thread play both ends.
        ASSERT_EQ(0, m_frame->connectModuleIPC());
        m_peer = accept(m_listen, nullptr, nullptr);
        ASSERT_GE(m_peer, 0);
    }
    // Descriptors still at -1 are skipped, since most stream tests never call link().
    void TearDown() override
    {
        for (int fd : {m_peer, m_listen})
            if (fd >= 0)
                close(fd);
        FrameIpc::TearDown();
    }
    int m_listen = -1, m_peer = -1;
};

// 36 and 40 bytes in one chunk of 76. Both reports are there when feed() returns, so no receive
// step is needed.
TEST_F(ModuleStream, TwoUnitsInOneChunkInOrder)
{
    std::vector<uint8_t> chunk = unitBytes(30001, 1, 0, words({1}));
    const auto second = unitBytes(30002, 2, 0, words({1, 2}));
    chunk.insert(chunk.end(), second.begin(), second.end());
    EXPECT_EQ(0, feed(chunk, 0, chunk.size()));
    ASSERT_EQ(2u, m_frame->reports.size());
    EXPECT_EQ("30001 1 4", m_frame->reports[0]);
    EXPECT_EQ("30002 2 8", m_frame->reports[1]);
}

TEST_F(ModuleStream, OneUnitOverThreeChunksOnceComplete)
{
    // 48 bytes, cut at 10 and at 40: the first cut falls inside the header, the second inside the
    // payload, and the last chunk brings the remaining 8.
    const auto unit = unitBytes(30003, 4, 0, words({1, 2, 3, 4}));
    EXPECT_EQ(0, feed(unit, 0, 10));
    EXPECT_EQ(0, feed(unit, 10, 30));
    EXPECT_TRUE(m_frame->reports.empty());
    EXPECT_EQ(0, feed(unit, 40, unit.size() - 40));
    ASSERT_EQ(1u, m_frame->reports.size());
    EXPECT_EQ("30003 4 16", m_frame->reports[0]);
}

TEST_F(ModuleStream, ALongUnitGrowsTheBufferToAMultipleOf32)
{
    // 32 + 968 = 1000 bytes. The next multiple of 32 is 1024, the capacity expected below. The
    // unit comes in two chunks, so it has to be collected.
    const auto unit = unitBytes(30004, 0, 0, std::vector<uint8_t>(968, 7));
    ASSERT_EQ(1000u, unit.size());
    EXPECT_EQ(0, feed(unit, 0, 100));
    EXPECT_EQ(0, feed(unit, 100, 900));
    EXPECT_EQ(1024, m_frame->ipc().moduleStream().capacity());
    ASSERT_EQ(1u, m_frame->reports.size());
}

TEST_F(ModuleStream, AMalformedChunkDropsWhatWasCollected)
{
    std::vector<uint8_t> bad(40, 'x');
    EXPECT_EQ(-1, feed(bad, 0, bad.size()));
    EXPECT_EQ(1, m_frame->ipc().moduleStream().step()) << "a wrong magic";
    // A header whose length field, completed by the next chunk, is too short.
    auto shortLength = unitBytes(30005, 0, 0, words({1}));
    // 16 is less than the header's own 32 bytes, so no unit can have this length.
    shortLength[8] = 16;
    // Ten bytes hold only two of the four length bytes. The length cannot be judged yet, so the
    // chunk is accepted and kept.
    EXPECT_EQ(0, feed(shortLength, 0, 10));
    EXPECT_EQ(10, m_frame->ipc().moduleStream().collected());
    EXPECT_EQ(-1, feed(shortLength, 10, shortLength.size() - 10));
    // The 22 bytes are what the header still lacked, 32 - 10. The refusal comes as soon as the
    // header is whole, and the ten kept bytes go with it.
    EXPECT_EQ(22, m_frame->ipc().moduleStream().step());
    EXPECT_EQ(0, m_frame->ipc().moduleStream().collected());
    EXPECT_TRUE(m_frame->reports.empty());
    // A good unit straight afterwards arrives whole, so nothing of the refused one is left in
    // front of it.
    const auto unit = unitBytes(30005, 0, 0, words({1}));
    EXPECT_EQ(0, feed(unit, 0, unit.size()));
    EXPECT_EQ(1u, m_frame->reports.size());
}

TEST_F(ModuleStream, AUnitOf128KiBIsTakenOneByteMoreClosesTheLink)
{
    // The link is opened although feed() does not use it: the test needs a socket whose closing it
    // can see.
    link();
    const auto largest = unitBytes(30006, 0, 0, std::vector<uint8_t>(131072 - 32, 3));
    ASSERT_EQ(131072u, largest.size());
    EXPECT_EQ(0, feed(largest, 0, largest.size()));
    ASSERT_EQ(1u, m_frame->reports.size());
    EXPECT_EQ("30006 0 131040", m_frame->reports[0]);
    EXPECT_GE(m_frame->ipc().moduleSocket(), 0);
    // A header alone, without payload. The length field is enough for the refusal, before any of
    // the announced bytes have come.
    auto header = unitBytes(30006, 0, 0, {});
    const uint32_t length = 131072 + 1;
    // The length is stored low byte first: 131,073 is 0x20001, so bytes 8 to 11 become 01 00 02
    // 00.
    for (int i = 0; i < 4; ++i)
        header[8 + i] = static_cast<uint8_t>(length >> (8 * i));
    EXPECT_EQ(-1, feed(header, 0, header.size()));
    EXPECT_EQ(-1, m_frame->ipc().moduleSocket());
    EXPECT_EQ(1u, m_frame->reports.size());
}

TEST_F(ModuleStream, UnitsFromTheLinkAndItsEnd)
{
    link();
    const auto unit = unitBytes(30007, 5, 0, words({9}));
    ASSERT_EQ(static_cast<ssize_t>(unit.size()), write(m_peer, unit.data(), unit.size()));
    ASSERT_TRUE(receive(1));
    EXPECT_EQ("30007 5 4", m_frame->reports[0]);
    // With the link open, a command of type 30008 goes to the module; without one, 30000 above was
    // taken but reached no daemon. With no payload it is the 32-byte header alone, with the type
    // at offset 12.
    EXPECT_EQ(1, AfxSendTestCommand(30008, 6, nullptr, 0, nullptr));
    uint8_t back[32];
    ASSERT_EQ(32, read(m_peer, back, sizeof back));
    EXPECT_EQ(30008u, daemonsim::test::le32At(std::vector<uint8_t>(back, back + 32), 12));
    close(m_peer);
    // Forgotten at once, so that TearDown does not close the same descriptor number a second time.
    m_peer = -1;
    for (int i = 0; i < 100 && m_frame->ipc().moduleSocket() >= 0; ++i)
        m_frame->onReceiveIPC(20000);
    EXPECT_EQ(-1, m_frame->ipc().moduleSocket());
}

}  // namespace
