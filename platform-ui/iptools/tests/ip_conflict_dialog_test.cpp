// The address-conflict dialog: its title and rows by conflict type, the
// value texts of IPv4 and IPv6 records, its two ways of ending, and the
// port each kind of dialog answers for.
#include "client/IpcRecords.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "gui/scheme/UIScheme.h"
#include "platform-ui/iptools/KestaIpConflictDialog.h"
#include "platform-ui/iptools/tests/support/IpToolsTest.h"
#include "platform-ui/shell/frame/KestaMainFrame.h"
#include "platform-ui/shell/frame/KestaNeighbours.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <arpa/inet.h>

#include <chrono>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

using daemonsim::test::unitBytes;
using namespace iptoolstest;
using shelltest::hooks;

namespace {

void put32(unsigned char* p, int32_t v)
{
    std::memcpy(p, &v, 4);  // the records' words are in the host's order
}

void putV4(unsigned char* p, const char* text)
{
    ASSERT_EQ(1, inet_pton(AF_INET, text, p));
}

void putV6(unsigned char* p, const char* text)
{
    ASSERT_EQ(1, inet_pton(AF_INET6, text, p));
}

stIPC_IPV4_conflict v4Record(int type, int port, int other)
{
    stIPC_IPV4_conflict r{};
    put32(r.wire + 0, type);
    put32(r.wire + 4, port);
    putV4(r.wire + 8, "192.168.1.20");
    putV4(r.wire + 12, "255.255.255.0");
    put32(r.wire + 16, other);
    putV4(r.wire + 20, "192.168.1.21");
    putV4(r.wire + 24, "255.255.0.0");
    putV4(r.wire + 28, "192.168.1.99");
    const unsigned char mac[6] = {0x00, 0x1B, 0x2C, 0xAD, 0xBE, 0xEF};
    std::memcpy(r.wire + 32, mac, 6);
    return r;
}

std::vector<unsigned char> v6Record(int type, int port, int prefix)
{
    std::vector<unsigned char> r(CKestaIpConflictDialog::IPV6_SIZE);
    put32(r.data(), type);
    put32(r.data() + 4, port);
    putV6(r.data() + 8, "2001:db8::20");
    put32(r.data() + 24, prefix);
    put32(r.data() + 28, 1003);
    putV6(r.data() + 32, "2001:db8::21");
    put32(r.data() + 48, 48);
    putV6(r.data() + 52, "fe80::1");
    const unsigned char mac[6] = {0xA0, 0xB1, 0xC2, 0xD3, 0xE4, 0xF5};
    std::memcpy(r.data() + 68, mac, 6);
    return r;
}

using Rows = std::vector<std::pair<int, std::string>>;  // id (0 for labels), text

class ConflictDialog : public IpToolsTest {
protected:
    void TearDown() override
    {
        if (m_dialog && CWnd::isValidCWnd(m_dialog))
            CDialog::closeDialog(m_dialog, 0, 1);
        settle();
        IpToolsTest::TearDown();
    }
    CKestaIpConflictDialog* show(CKestaIpConflictDialog* d)
    {
        m_dialog = d;
        EXPECT_TRUE(d->show(30051, 0x3020, 0, 0));
        settle();
        return d;
    }
    static std::string caption(CWnd* w)
    {
        char text[256] = "";
        w->getCaption(text, sizeof text);
        return text;
    }
    // The static texts in the order made.
    static Rows rows(CWnd* d)
    {
        Rows got;
        for (CWnd* w = d->getNextChild(nullptr); w; w = d->getNextChild(w))
            if (w->getID() != 3)
                got.push_back({w->getID(), caption(w)});
        return got;
    }
    CKestaIpConflictDialog* m_dialog = nullptr;
};

TEST_F(ConflictDialog, TitleAndRowsFollowTheConflictType)
{
    const std::string mine = "Management Port", wifi = "Wifi Port";
    const struct {
        int type;
        const char* title;
        Rows rows;
    } cases[] = {
        {1,
         "Error",
         {{0, "Duplicate IP address has been detected on another port!"},
          {0, "This Port"},
          {101, mine},
          {0, "Local IP"},
          {102, "192.168.1.20/255.255.255.0"},
          {0, "Other Port"},
          {104, wifi},
          {0, "IP"},
          {105, "192.168.1.21/255.255.0.0"}}},
        {2,
         "Warning",
         {{0, "IP subnet conflict detected!"},
          {0, "This Port"},
          {101, mine},
          {0, "Local IP"},
          {102, "192.168.1.20/255.255.255.0"},
          {0, "Other Port"},
          {104, wifi},
          {0, "IP"},
          {105, "192.168.1.21/255.255.0.0"}}},
        {3,
         "Warning",
         {{0, "Duplicate IP address detected on the network!"},
          {0, "This Port"},
          {101, mine},
          {0, "Local IP"},
          {102, "192.168.1.20/255.255.255.0"},
          {0, "Host IP"},
          {107, "192.168.1.99"},
          {0, "Host MAC"},
          {108, "00-1b-2c-ad-be-ef"}}},
        {9, "Warning", {{0, ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const stIPC_IPV4_conflict record = v4Record(c.type, 1002, 1003);
        CKestaIpConflictDialog* d = show(new CKestaIpConflictDialog(nullptr, 1002, &record, m_frame));
        EXPECT_EQ(c.title, caption(d));
        EXPECT_EQ(c.rows, rows(d));
        ASSERT_NE(nullptr, d->getChild(3));
        EXPECT_EQ("Abort", caption(d->getChild(3)));
        CDialog::closeDialog(d, 0, 1);
        settle();
        m_dialog = nullptr;
    }
}

TEST_F(ConflictDialog, RowsAreLaidOutInPairsBelowTheMessage)
{
    const stIPC_IPV4_conflict record = v4Record(3, 1002, 0);
    CKestaIpConflictDialog* d = show(new CKestaIpConflictDialog(nullptr, 1002, &record, m_frame));
    RECT client{};
    d->getClientRect(&client);
    const int h = g_stUIScheme.rowHeight, width = client.right - client.left;
    const int rest = width - 30, labelW = rest * g_stUIScheme.titlePercent / 100;
    // Tops: message 5, pairs from 5 + h + 5, a gap of 5 after each pair.
    const int pair1 = client.top + 5 + h + 5, pair2 = pair1 + 2 * h + 5;
    const struct {
        int id, x, y, w;
    } values[] = {{101, 20 + labelW, pair1, rest - labelW},
                  {102, 20 + labelW, pair1 + h, rest - labelW},
                  {107, 20 + labelW, pair2, rest - labelW},
                  {108, 20 + labelW, pair2 + h, rest - labelW}};
    for (const auto& v : values) {
        SCOPED_TRACE(v.id);
        CWnd* w = d->getChild(v.id);
        ASSERT_NE(nullptr, w);
        RECT r{};
        w->getWindowRect(&r);
        EXPECT_EQ(client.left + v.x, r.left);
        EXPECT_EQ(v.y, r.top);
        EXPECT_EQ(v.w, r.right - r.left);
        EXPECT_EQ(h, r.bottom - r.top);
    }
}

TEST_F(ConflictDialog, AnIPv6RecordShowsAddressesWithTheirPrefix)
{
    const std::vector<unsigned char> record = v6Record(1, 1002, 64);
    CKestaIpConflictDialog* d = show(new CKestaIpConflictDialog(nullptr, 1002, record.data(), m_frame));
    EXPECT_EQ("Error", caption(d));
    const Rows got = rows(d);
    ASSERT_EQ(9u, got.size());
    EXPECT_EQ((std::pair<int, std::string>{102, "2001:db8::20/64"}), got[4]);
    EXPECT_EQ((std::pair<int, std::string>{105, "2001:db8::21/48"}), got[8]);
    const std::vector<unsigned char> host = v6Record(3, 1002, 64);
    CDialog::closeDialog(d, 0, 1);
    settle();
    d = show(new CKestaIpConflictDialog(nullptr, 1002, host.data(), m_frame));
    const Rows three = rows(d);
    ASSERT_EQ(9u, three.size());
    EXPECT_EQ((std::pair<int, std::string>{107, "fe80::1"}), three[6]);
    EXPECT_EQ((std::pair<int, std::string>{108, "a0-b1-c2-d3-e4-f5"}), three[8]);
}

TEST_F(ConflictDialog, AnUnknownPortHasAnEmptyName)
{
    const stIPC_IPV4_conflict record = v4Record(1, 1777, 1888);
    CKestaIpConflictDialog* d = show(new CKestaIpConflictDialog(nullptr, 1777, &record, m_frame));
    const Rows got = rows(d);
    ASSERT_EQ(9u, got.size());
    EXPECT_EQ((std::pair<int, std::string>{101, ""}), got[2]);
    EXPECT_EQ((std::pair<int, std::string>{104, ""}), got[6]);
}

TEST_F(ConflictDialog, AbortAndCommandFiveEndTheDialogOthersAreIgnored)
{
    const stIPC_IPV4_conflict record = v4Record(3, 1002, 0);
    const struct {
        unsigned id, code;
        int result;  // -1: still open
    } cases[] = {{3, 0, 3}, {5, 0, 5}, {5, 1, 5}, {3, 1, -1}, {4, 0, -1}, {101, 0, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.code);
        auto* d = new CKestaIpConflictDialog(nullptr, 1002, &record, m_frame);
        int result = -1;
        CDialog* open = nullptr;
        m_frame->onStep = [&] {
            if (!open && CDialog::getModalDialog() == d) {
                open = d;
                d->onCommand(c.id, c.code, nullptr);
                if (c.result < 0)
                    d->endDialog(77, 0);
            }
        };
        result = d->modal(30052, 0x3020, 0, 0);
        m_frame->onStep = nullptr;
        EXPECT_EQ(c.result < 0 ? 77 : c.result, result);
    }
}

TEST_F(ConflictDialog, EachKindKeepsTheLastPortItWasMadeFor)
{
    const stIPC_IPV4_conflict record = v4Record(1, 1002, 1003);
    const std::vector<unsigned char> record6 = v6Record(1, 1003, 64);
    delete new CKestaIpConflictDialog(nullptr, 1002, &record, nullptr);
    delete new CKestaIpConflictDialog(nullptr, 1003, record6.data(), nullptr);
    EXPECT_EQ(1002, CKestaIpConflictDialog::portOf(KESTA_IPCONFLICT_IPV4));
    EXPECT_EQ(1003, CKestaIpConflictDialog::portOf(KESTA_IPCONFLICT_IPV6));
    EXPECT_EQ(1003, CKestaIpConflictDialog::m_iPortID);
    EXPECT_EQ(0, CKestaIpConflictDialog::portOf(5));
    // A port of 0 or below is kept as 0.
    delete new CKestaIpConflictDialog(nullptr, -4, &record, nullptr);
    EXPECT_EQ(0, CKestaIpConflictDialog::portOf(KESTA_IPCONFLICT_IPV4));
    EXPECT_EQ(0, CKestaIpConflictDialog::m_iPortID);
    EXPECT_EQ(1003, CKestaIpConflictDialog::portOf(KESTA_IPCONFLICT_IPV6));
}

// ---- the frame's answers to the daemon ----

class ConflictAnswer : public ConflictDialog {
protected:
    void SetUp() override
    {
        ConflictDialog::SetUp();
        hooks().conflict4 = [this](int port, CWnd* owner) -> CDialog* {
            m_record4 = v4Record(3, port, 0);
            return m_shown4 = new CKestaIpConflictDialog(nullptr, port, &m_record4, owner);
        };
        hooks().conflict6 = [](int port, const unsigned char* record, CWnd* owner) -> CDialog* {
            return new CKestaIpConflictDialog(nullptr, port, record, owner);
        };
        hooks().conflictPortOf = [](int kind) { return CKestaIpConflictDialog::portOf(kind); };
    }
    // The port word and first payload word of the unit of the type from seq on.
    std::pair<uint32_t, uint32_t> sent(int type, uint64_t from)
    {
        daemonsim::test::SReceivedUnit got;
        if (!m_daemons->WaitFor(type, 5000, &got, from))
            return {0, 0};
        const auto bytes = m_daemons->UnitBytes(got.seq);
        if (bytes.size() < 40)
            return {0, 0};
        return {daemonsim::test::le32At(bytes, 20), daemonsim::test::le32At(bytes, 32)};
    }
    stIPC_IPV4_conflict m_record4{};
    CKestaIpConflictDialog* m_shown4 = nullptr;
};

TEST_F(ConflictAnswer, TheDaemonsConflictOpensTheDialogAndAbortAnswersOne)
{
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1002, 1));
    CKestaNetClient* net = g_pKestaClient->getNetClientOBJ(1002);
    ASSERT_NE(nullptr, net);
    ASSERT_EQ(0, net->netOpen());
    const std::string to = " to 127.0.0.1:" + std::to_string(ntohs(m_frame->ipc().localAddr().sin_port));
    const stIPC_IPV4_conflict record = v4Record(3, 1002, 0);
    ASSERT_EQ(
        0u,
        send("record 20107 " + daemonsim::toHex(std::vector<uint8_t>(record.wire, record.wire + 40))).rfind("ok", 0));
    ASSERT_EQ("ok 1", send("send 20107 port 1002 cookie 0" + to));
    int port = 0;
    stIPC_IPV4_conflict held{};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!g_pKestaClient->isWithIPv4Conflict(&port, &held) && std::chrono::steady_clock::now() < until) {
        m_frame->onReceiveIPC(1);
        pump();
    }
    ASSERT_EQ(1002, port);
    EXPECT_EQ(0, m_frame->onIPV4Conflict(port, &held));
    settle();
    CDialog* shown = popup(CKestaMainFrame::IDD_IPV4CONFLICT);
    ASSERT_NE(nullptr, shown);
    ASSERT_EQ(m_shown4, shown);
    const uint64_t from = m_daemons->NextSeq();
    shown->onCommand(3, 0, nullptr);
    settle();
    EXPECT_EQ(nullptr, popup(CKestaMainFrame::IDD_IPV4CONFLICT));
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{1002, 1}), sent(10109, from));
}

TEST_F(ConflictAnswer, EachDialogsAnswerReachesItsOwnPort)
{
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1002, 0));
    ASSERT_EQ(0, g_pKestaClient->addNetClient(1003, 0));
    const stIPC_IPV4_conflict record = v4Record(3, 1002, 0);
    ASSERT_EQ(0, m_frame->onIPV4Conflict(1002, &record));
    settle();
    CDialog* v4 = popup(CKestaMainFrame::IDD_IPV4CONFLICT);
    ASSERT_NE(nullptr, v4);
    // While it is open, the IPv6 dialog of the other port runs and is left
    // with its second choice.
    m_frame->onStep = [] {
        if (CDialog* d = CWnd::getModalDialog())
            d->onCommand(5, 0, nullptr);
    };
    const uint64_t from = m_daemons->NextSeq();
    const std::vector<unsigned char> record6 = v6Record(3, 1003, 64);
    raw(unitBytes(20109, 1003, 0, std::vector<uint8_t>(record6.begin(), record6.end())));
    ASSERT_TRUE(receive(1));
    settle();
    m_frame->onStep = nullptr;
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{1003, 2}), sent(10111, from));
    ASSERT_EQ(v4, popup(CKestaMainFrame::IDD_IPV4CONFLICT));
    const uint64_t later = m_daemons->NextSeq();
    v4->onCommand(3, 0, nullptr);
    settle();
    EXPECT_EQ((std::pair<uint32_t, uint32_t>{1002, 1}), sent(10109, later));
}

}  // namespace
