// kesta-daemons as the client meets it: units in, answers out, the status
// each second, the global-settings segment.

#include "base/tests/support/BaseTestSupport.h"
#include "platform/daemons/tests/support/DaemonsProcess.h"
#include "platform/daemons/tests/support/UdpPeer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <set>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using daemonsim::toHex;
using daemonsim::test::CDaemonsProcess;
using daemonsim::test::CUdpPeer;
using daemonsim::test::le32At;
using daemonsim::test::msSince;
using daemonsim::test::SDatagram;
using daemonsim::test::SReceivedUnit;
using daemonsim::test::unitBytes;
using daemonsim::test::wordsLe;

using Clock = std::chrono::steady_clock;

class Daemons : public ::testing::Test {
protected:
    void SetUp() override { start({}); }
    void start(std::vector<std::string> scenario)
    {
        m_daemons.reset(new CDaemonsProcess(m_root.path(), std::move(scenario)));
        std::string error;
        ASSERT_TRUE(m_daemons->Start(&error)) << error;
    }

    qotest::TempDir m_root;
    std::unique_ptr<CDaemonsProcess> m_daemons;
};

TEST_F(Daemons, RecordsTheHeartbeatByteForByte)
{
    CUdpPeer frame;
    const std::vector<uint8_t> heartbeat = {
        'Q',  'U',  'O',  'R',  'I', 'P', 'C', 0,              // magic
        44,   0,    0,    0,                                   // length
        0x10, 0x27, 0,    0,                                   // 10000
        0x78, 0x56, 0x34, 0x12,                                // cookie
        0,    0,    0,    0,                                   // port 0
        0,    0,    0,    0,    0,   0,   0,   0,              // reserved
        1,    0,    0,    0,    0,   0,   0,   0, 0, 0, 0, 0,  // {1, 0, 0}
    };
    ASSERT_TRUE(frame.Send(m_daemons->EngineAddress(), heartbeat));
    SReceivedUnit unit;
    ASSERT_TRUE(m_daemons->WaitFor(10000, 5000, &unit));
    EXPECT_EQ("engine", unit.daemon);
    EXPECT_EQ(0, unit.port);
    EXPECT_EQ(0x12345678u, unit.cookie);
    EXPECT_EQ(44u, unit.length);
    EXPECT_EQ(frame.AddressText(), unit.source);
    EXPECT_EQ(heartbeat, m_daemons->UnitBytes(unit.seq));
    EXPECT_EQ("ok 1", m_daemons->Command("heartbeats"));
    EXPECT_NE(std::string::npos, m_daemons->Log().find("type=10000 port=0 length=44"));
}

TEST_F(Daemons, AnswerFromTheDaemonsSocketWithCookieAndPortCopied)
{
    const struct {
        int32_t command;
        bool network;
        int32_t report;
        size_t payload;
    } cases[] = {
        {10009, false, 20009, 1024}, {10102, true, 20101, 0},    {10103, true, 20102, 0},    {10104, true, 20103, 28},
        {10106, true, 20104, 176},   {10107, true, 20105, 88},   {10108, true, 20106, 180},  {10110, true, 20108, 240},
        {10003, false, 20003, 36},   {10004, false, 20004, 268}, {10010, false, 20010, 272}, {10011, false, 20011, 68},
        {10005, false, 20005, 116},
    };
    uint32_t cookie = 0xA000;
    for (const auto& k : cases) {
        SCOPED_TRACE(k.command);
        CUdpPeer tunnel;
        const sockaddr_in daemon = k.network ? m_daemons->NetworkAddress() : m_daemons->EngineAddress();
        ASSERT_TRUE(tunnel.Send(daemon, unitBytes(k.command, 1002, ++cookie, std::vector<uint8_t>(8, 0x5A))));
        SDatagram answer;
        ASSERT_TRUE(tunnel.Receive(&answer, 5000));
        EXPECT_TRUE(daemonsim::test::sameAddress(daemon, answer.source)) << "from the daemon's own socket";
        ASSERT_EQ(32 + k.payload, answer.bytes.size());
        EXPECT_EQ(32 + k.payload, le32At(answer.bytes, 8));
        EXPECT_EQ(static_cast<uint32_t>(k.report), le32At(answer.bytes, 12));
        EXPECT_EQ(cookie, le32At(answer.bytes, 16));
        EXPECT_EQ(1002u, le32At(answer.bytes, 20));
        EXPECT_EQ(0u, le32At(answer.bytes, 24));
        EXPECT_EQ(0u, le32At(answer.bytes, 28));
    }
}

TEST_F(Daemons, InstallAndRemoveMoveTheUsbStateOfBothRecords)
{
    std::vector<uint8_t> storage(272, 0);
    storage[204] = 1;
    std::vector<uint8_t> usb(68, 0);
    usb[0] = 1;
    ASSERT_EQ(0u, m_daemons->Command("record 20010 " + toHex(storage)).rfind("ok", 0));
    ASSERT_EQ(0u, m_daemons->Command("record 20011 " + toHex(usb)).rfind("ok", 0));
    CUdpPeer tunnel;
    auto ask = [&](int32_t command, std::vector<int32_t> payload, size_t stateAt) {
        EXPECT_TRUE(tunnel.Send(m_daemons->EngineAddress(), unitBytes(command, 0, 7, wordsLe(payload))));
        SDatagram answer;
        EXPECT_TRUE(tunnel.Receive(&answer, 5000));
        return answer.bytes.size() >= 32 + stateAt + 4 ? le32At(answer.bytes, 32 + stateAt) : 99u;
    };
    const struct {
        std::vector<int32_t> action;
        uint32_t state;
    } steps[] = {{{2}, 1}, {{1}, 2}, {{1}, 2}, {{7}, 2}, {{}, 2}, {{2}, 1}};
    for (const auto& k : steps) {
        SCOPED_TRACE(k.action.empty() ? -1 : k.action[0]);
        EXPECT_EQ(k.state, ask(10011, k.action, 0));
        EXPECT_EQ(k.state, ask(10010, {}, 204));
    }
}

// The date page's clock: a query, a zone and a date set on the daemon's own
// clock (the machine's stays), a refused zone, a short record asking only.
TEST_F(Daemons, KeepAClockAndZoneOfItsOwn)
{
    CUdpPeer tunnel;
    auto record = [](int32_t zoneWord, const std::string& zone, int32_t timeWord, std::vector<int32_t> tm) {
        std::vector<uint8_t> r(116, 0);
        r[0] = static_cast<uint8_t>(zoneWord);
        std::copy(zone.begin(), zone.end(), r.begin() + 4);
        r[68] = static_cast<uint8_t>(timeWord);
        const std::vector<uint8_t> words = wordsLe(tm);
        std::copy(words.begin(), words.end(), r.begin() + 72);
        return r;
    };
    auto ask = [&](const std::vector<uint8_t>& payload) {
        EXPECT_TRUE(tunnel.Send(m_daemons->EngineAddress(), unitBytes(10005, 0, 9, payload)));
        SDatagram answer;
        EXPECT_TRUE(tunnel.Receive(&answer, 5000));
        answer.bytes.resize(32 + 116);
        return std::vector<uint8_t>(answer.bytes.begin() + 32, answer.bytes.end());
    };
    auto zoneOf = [](const std::vector<uint8_t>& r) { return std::string(reinterpret_cast<const char*>(&r[4])); };
    const time_t machineBefore = std::time(nullptr);
    const std::vector<uint8_t> first = ask({});
    EXPECT_EQ(0u, le32At(first, 0));
    EXPECT_EQ(0u, le32At(first, 68));
    EXPECT_EQ("UTC", zoneOf(first));
    EXPECT_EQ(0u, le32At(first, 112)) << "no zone pointer";

    const struct {
        const char* zone;
        uint32_t applied;
        const char* after;
    } zones[] = {{"Asia/Tokyo", 1, "Asia/Tokyo"},   {"../etc/passwd", 0, "Asia/Tokyo"},
                 {"Nowhere/City", 0, "Asia/Tokyo"}, {"/etc/localtime", 0, "Asia/Tokyo"},
                 {"US/Hawaii", 1, "US/Hawaii"},     {"UTC", 1, "UTC"}};
    for (const auto& k : zones) {
        SCOPED_TRACE(k.zone);
        const std::vector<uint8_t> r = ask(record(1, k.zone, 0, {}));
        EXPECT_EQ(k.applied, le32At(r, 0));
        EXPECT_EQ(0u, le32At(r, 68));
        EXPECT_EQ(k.after, zoneOf(r));
    }
    // 2031-02-03 04:05:06 in UTC, then asked again: the clock runs from there.
    const std::vector<uint8_t> set = ask(record(0, "", 1, {6, 5, 4, 3, 1, 131, 0, 0, 0, 0, 0}));
    EXPECT_EQ(1u, le32At(set, 68));
    EXPECT_EQ(0u, le32At(set, 0));
    const std::vector<uint8_t> later = ask(std::vector<uint8_t>(20, 0));
    EXPECT_EQ(0u, le32At(later, 68)) << "a short record only asks";
    EXPECT_EQ(131u, le32At(later, 72 + 20));
    EXPECT_EQ(1u, le32At(later, 72 + 16));
    EXPECT_EQ(3u, le32At(later, 72 + 12));
    EXPECT_EQ(4u, le32At(later, 72 + 8));
    EXPECT_LE(std::labs(std::time(nullptr) - machineBefore), 60) << "the machine's clock is untouched";
    EXPECT_NE(std::string::npos, m_daemons->Log().find("type=10005 port=0 length=148"));
}

TEST_F(Daemons, RecordOtherCommandsWithoutAnswering)
{
    const struct {
        int32_t command;
        bool network;
    } cases[] = {{10009, true}, {10104, false}, {10105, false}, {10109, true}, {10050, false}, {10007, false}};
    CUdpPeer tunnel;
    const uint64_t from = m_daemons->NextSeq();
    for (const auto& k : cases)
        ASSERT_TRUE(tunnel.Send(k.network ? m_daemons->NetworkAddress() : m_daemons->EngineAddress(),
                                unitBytes(k.command, 0, 0, {})));
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (m_daemons->Received(from).size() < std::size(cases) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The two sockets are read in turn: the order across them is not kept.
    std::multiset<std::string> expected, got;
    for (const auto& k : cases)
        expected.insert(std::to_string(k.command) + (k.network ? " network" : " engine"));
    for (const SReceivedUnit& u : m_daemons->Received(from))
        got.insert(std::to_string(u.type) + " " + u.daemon);
    EXPECT_EQ(expected, got);
    SDatagram answer;
    EXPECT_FALSE(tunnel.Receive(&answer, 300)) << "no answer";
}

TEST_F(Daemons, LogNoPayload)
{
    CUdpPeer tunnel;
    const std::string secret = "admin-password-1234";
    ASSERT_TRUE(tunnel.Send(m_daemons->EngineAddress(),
                            unitBytes(10007, 0, 0, std::vector<uint8_t>(secret.begin(), secret.end()))));
    ASSERT_TRUE(m_daemons->WaitFor(10007, 5000));
    const std::string log = m_daemons->Log();
    EXPECT_NE(std::string::npos, log.find("type=10007 port=0 length=51"));
    EXPECT_EQ(std::string::npos, log.find("password")) << log;
}

TEST_F(Daemons, SendTheStatusEachSecondToEveryHeartbeatsAddress)
{
    ASSERT_EQ("ok 36", m_daemons->Command("record 20003 " + toHex(wordsLe({7, 8, 1, 1, 0, 0, 90, 2000, 1500}))));
    CUdpPeer first, second;
    for (CUdpPeer* p : {&first, &second})
        ASSERT_TRUE(p->Send(m_daemons->EngineAddress(), unitBytes(10000, 0, 1, wordsLe({1, 0, 0}))));
    for (CUdpPeer* p : {&first, &second}) {
        SCOPED_TRACE(p == &first ? "first" : "second");
        std::vector<uint32_t> seconds;
        for (int i = 0; i < 2; ++i) {
            SDatagram status;
            ASSERT_TRUE(p->Receive(&status, 5000));
            EXPECT_TRUE(daemonsim::test::sameAddress(m_daemons->EngineAddress(), status.source));
            ASSERT_EQ(32u + 216u, status.bytes.size());
            EXPECT_EQ(20000u, le32At(status.bytes, 12));
            const time_t at = static_cast<time_t>(le32At(status.bytes, 32));
            EXPECT_LE(std::abs(static_cast<long>(at - std::time(nullptr))), 5L);
            tm local{};
            localtime_r(&at, &local);
            EXPECT_EQ(static_cast<uint32_t>(local.tm_sec), le32At(status.bytes, 32 + 8));
            EXPECT_EQ(static_cast<uint32_t>(local.tm_year), le32At(status.bytes, 32 + 8 + 20));
            EXPECT_EQ(0u, le32At(status.bytes, 32 + 48)) << "no zone pointer";
            for (size_t w = 0; w < 9; ++w)
                EXPECT_EQ(le32At(wordsLe({7, 8, 1, 1, 0, 0, 90, 2000, 1500}), 4 * w),
                          le32At(status.bytes, 32 + 52 + 4 * w))
                    << "power word " << w;
            seconds.push_back(static_cast<uint32_t>(at));
        }
        EXPECT_LE(seconds[0], seconds[1]);
    }
}

// The adapter's status as the scenario's lines build it: byte 12 the
// interface word, 8 the ready word, 16 the address (byte 5 first in text),
// 36 the name, 292 the manufacturer.
TEST_F(Daemons, SendTheAdapterStatusToEachHeartbeatAtOnceAndOnEachChange)
{
    start({"adapter plug 1 66-55-44-33-22-11 hci0 usb", "adapter manufacturer Acme Radio Ltd"});
    CUdpPeer frame;
    ASSERT_TRUE(frame.Send(m_daemons->EngineAddress(), unitBytes(10000, 0, 1, wordsLe({1, 0, 0}))));
    auto next = [&frame](SDatagram* unit) {
        for (int i = 0; i < 8; ++i) {
            if (!frame.Receive(unit, 5000))
                return false;
            if (le32At(unit->bytes, 12) == 20500u)
                return true;
        }
        return false;
    };
    auto text = [](const SDatagram& u, size_t at) {
        return std::string(reinterpret_cast<const char*>(&u.bytes[32 + at]));
    };
    SDatagram unit;
    ASSERT_TRUE(next(&unit)) << "the new heartbeat address gets the status";
    ASSERT_EQ(32u + 548u, unit.bytes.size());
    EXPECT_EQ(1u, le32At(unit.bytes, 32 + 12));
    EXPECT_EQ(0u, le32At(unit.bytes, 32 + 8)) << "not ready yet";
    EXPECT_EQ((std::vector<uint8_t>{0x11, 0x22, 0x33, 0x44, 0x55, 0x66}),
              std::vector<uint8_t>(unit.bytes.begin() + 32 + 16, unit.bytes.begin() + 32 + 22));
    EXPECT_EQ("hci0 usb", text(unit, 36));
    EXPECT_EQ("Acme Radio Ltd", text(unit, 292));

    const struct {
        const char* line;
        uint32_t kind, ready;
    } steps[] = {{"adapter ready 1", 1, 1}, {"adapter unplug", 0, 0}, {"adapter plug 2 01:02:03:04:05:06 x", 2, 0}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.line);
        EXPECT_EQ("ok 1", m_daemons->Command(s.line));
        ASSERT_TRUE(next(&unit));
        EXPECT_EQ(s.kind, le32At(unit.bytes, 32 + 12));
        EXPECT_EQ(s.ready, le32At(unit.bytes, 32 + 8));
        EXPECT_EQ("Acme Radio Ltd", text(unit, 292)) << "the rest stays";
    }
    EXPECT_EQ(6u, unit.bytes[32 + 16]);
    const char* bad[] = {"adapter plug 0 66-55-44-33-22-11 x",
                         "adapter plug 1 66-55-44-33-22 x",
                         "adapter plug 1 66-55-44-33-22-1G x",
                         "adapter ready 2",
                         "adapter unplug now",
                         "adapter manufacturer",
                         "adapter"};
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        EXPECT_EQ(0u, m_daemons->Command(line).rfind("fail usage: adapter plug", 0));
    }
}

TEST_F(Daemons, SendReportsOnRequest)
{
    CUdpPeer frame;
    const std::string to = " to " + frame.AddressText();
    const struct {
        int32_t report;
        size_t size;
        bool network;
    } cases[] = {{20003, 36, false}, {20006, 4, false}, {20085, 28, false}, {20107, 40, true}, {20109, 76, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.report);
        ASSERT_EQ("ok 1", m_daemons->Command("send " + std::to_string(k.report) + " port 1002 cookie 9" + to));
        SDatagram unit;
        ASSERT_TRUE(frame.Receive(&unit, 5000));
        EXPECT_TRUE(daemonsim::test::sameAddress(k.network ? m_daemons->NetworkAddress() : m_daemons->EngineAddress(),
                                                 unit.source));
        EXPECT_EQ(32 + k.size, unit.bytes.size());
        EXPECT_EQ(static_cast<uint32_t>(k.report), le32At(unit.bytes, 12));
        EXPECT_EQ(9u, le32At(unit.bytes, 16));
        EXPECT_EQ(1002u, le32At(unit.bytes, 20));
    }
    EXPECT_EQ("fail no target: no heartbeat has arrived, and no \"to\" given", m_daemons->Command("send 20003"));
    EXPECT_EQ("fail to takes a loopback ADDRESS:PORT; usage: send TYPE [port N] [cookie N] [to ADDRESS:PORT]",
              m_daemons->Command("send 20003 to 10.0.0.1:5000"));
    EXPECT_EQ("fail no record 29999", m_daemons->Command("send 29999" + to));
}

TEST_F(Daemons, SendMalformedAndRawUnitsOnRequest)
{
    CUdpPeer frame;
    const std::string to = " to " + frame.AddressText();
    const struct {
        std::string line;
        size_t size;
        size_t lengthField;
    } cases[] = {{"malformed short", 20, 20},
                 {"malformed magic", 32, 32},
                 {"malformed length16", 32, 16},
                 {"malformed long", 32, 64},
                 {"raw 0102 03", 3, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.line);
        ASSERT_EQ("ok 1", m_daemons->Command(k.line + to));
        SDatagram unit;
        ASSERT_TRUE(frame.Receive(&unit, 5000));
        ASSERT_EQ(k.size, unit.bytes.size());
        if (k.lengthField) {
            EXPECT_EQ(k.lengthField, le32At(unit.bytes, 8));
        }
    }
    SDatagram unit;
    ASSERT_EQ("ok 1", m_daemons->Command("raw 51 via network" + to));
    ASSERT_TRUE(frame.Receive(&unit, 5000));
    EXPECT_TRUE(daemonsim::test::sameAddress(m_daemons->NetworkAddress(), unit.source));
}

TEST_F(Daemons, RecordMalformedDatagramsAsSuch)
{
    CUdpPeer peer;
    std::vector<uint8_t> badMagic = unitBytes(10009, 0, 0, {});
    badMagic[0] = 'X';
    const std::vector<std::vector<uint8_t>> bad = {std::vector<uint8_t>(20, 'Q'), badMagic};
    const uint64_t from = m_daemons->NextSeq();
    for (const auto& b : bad)
        ASSERT_TRUE(peer.Send(m_daemons->EngineAddress(), b));
    ASSERT_TRUE(peer.Send(m_daemons->EngineAddress(), unitBytes(10050, 0, 0, {})));
    ASSERT_TRUE(m_daemons->WaitFor(10050, 5000, nullptr, from));
    const std::vector<SReceivedUnit> got = m_daemons->Received(from);
    ASSERT_EQ(3u, got.size());
    EXPECT_TRUE(got[0].malformed);
    EXPECT_TRUE(got[1].malformed);
    EXPECT_EQ(peer.AddressText(), got[1].source);
    SDatagram answer;
    EXPECT_FALSE(peer.Receive(&answer, 200)) << "no answer to a malformed 10009";
}

TEST_F(Daemons, FollowTheScenarioDelayDropRepeatAndMalform)
{
    start({"delay 10009 400", "drop 10104 1", "repeat 10102 3", "malform 10108 short magic length16 long",
           "answer 10105 20102", "answer 10102 20101  # the stock answer, set again", "record 20101 0a0b"});
    {
        SCOPED_TRACE("delay");
        CUdpPeer tunnel;
        const auto start = Clock::now();
        ASSERT_TRUE(tunnel.Send(m_daemons->EngineAddress(), unitBytes(10009, 0, 0, {})));
        SDatagram answer;
        ASSERT_TRUE(tunnel.Receive(&answer, 10000));
        EXPECT_GE(msSince(start), 350);
        EXPECT_EQ(20009u, le32At(answer.bytes, 12));
    }
    {
        SCOPED_TRACE("drop once");
        CUdpPeer tunnel;
        SDatagram answer;
        ASSERT_TRUE(tunnel.Send(m_daemons->NetworkAddress(), unitBytes(10104, 1002, 0, {})));
        EXPECT_FALSE(tunnel.Receive(&answer, 300));
        ASSERT_TRUE(tunnel.Send(m_daemons->NetworkAddress(), unitBytes(10104, 1002, 0, {})));
        ASSERT_TRUE(tunnel.Receive(&answer, 5000));
        EXPECT_EQ(20103u, le32At(answer.bytes, 12));
    }
    {
        SCOPED_TRACE("repeat, with the scenario's record");
        CUdpPeer tunnel;
        ASSERT_TRUE(tunnel.Send(m_daemons->NetworkAddress(), unitBytes(10102, 1002, 0, {})));
        for (int i = 0; i < 3; ++i) {
            SDatagram answer;
            ASSERT_TRUE(tunnel.Receive(&answer, 5000));
            EXPECT_EQ((std::vector<uint8_t>{0x0a, 0x0b}),
                      std::vector<uint8_t>(answer.bytes.begin() + 32, answer.bytes.end()));
        }
        SDatagram more;
        EXPECT_FALSE(tunnel.Receive(&more, 200));
    }
    {
        SCOPED_TRACE("malformed units before the answer, in order");
        CUdpPeer tunnel;
        ASSERT_TRUE(tunnel.Send(m_daemons->NetworkAddress(), unitBytes(10108, 1002, 0, {})));
        const size_t lengths[] = {20, 32, 16, 64};
        for (size_t expected : lengths) {
            SDatagram unit;
            ASSERT_TRUE(tunnel.Receive(&unit, 5000));
            EXPECT_EQ(expected, le32At(unit.bytes, 8));
        }
        SDatagram answer;
        ASSERT_TRUE(tunnel.Receive(&answer, 5000));
        EXPECT_EQ(20106u, le32At(answer.bytes, 12));
    }
    {
        SCOPED_TRACE("an answer the stock rows do not give");
        CUdpPeer tunnel;
        ASSERT_TRUE(tunnel.Send(m_daemons->NetworkAddress(), unitBytes(10105, 1002, 0, {})));
        SDatagram answer;
        ASSERT_TRUE(tunnel.Receive(&answer, 5000));
        EXPECT_EQ(20102u, le32At(answer.bytes, 12));
    }
}

TEST_F(Daemons, ChangeTheScenarioFromTheControlPort)
{
    CUdpPeer tunnel;
    SDatagram answer;
    const struct {
        std::string line;
        std::string status;
    } steps[] = {
        {"drop 10009", "ok"},
        {"answer 10009 none", "ok"},
        {"answer 10009 stock", "ok"},
        {"drop 10009 off", "ok"},
        {"record 20009 -", "ok 0"},
        {"delay 10009 -1", "fail usage: delay COMMAND MS, MS 0 to 600000"},
        {"record 20009 abc",
         "fail usage: record TYPE [HEX... | -], two hexadecimal digits a byte, at most 65000 bytes"},
        {"bogus", "fail unknown command \"bogus\" (help lists them)"},
        {"", "fail empty command"},
    };
    for (const auto& s : steps)
        EXPECT_EQ(s.status, m_daemons->Command(s.line)) << s.line;
    ASSERT_TRUE(tunnel.Send(m_daemons->EngineAddress(), unitBytes(10009, 0, 0, {})));
    ASSERT_TRUE(tunnel.Receive(&answer, 5000));
    EXPECT_EQ(32u, answer.bytes.size()) << "the empty record set above";
    EXPECT_EQ("ok -", m_daemons->Command("record 20009"));
}

TEST_F(Daemons, HelpListsEveryCommandAnswerAndReport)
{
    const std::vector<std::string> help = m_daemons->Control("help");
    ASSERT_EQ("ok", help.back());
    auto has = [&help](const std::string& line) { return std::find(help.begin(), help.end(), line) != help.end(); };
#define DAEMON_COMMAND(word, handler, where, usage) EXPECT_TRUE(has(usage)) << usage;
#include "platform/daemons/DaemonCommands.def"
#undef DAEMON_COMMAND
#define DAEMON_ANSWER(command, report, daemon, what)                                                                   \
    EXPECT_EQ(1, std::count_if(                                                                                        \
                     help.begin(), help.end(),                                                                         \
                     [](const std::string& l) { return l.rfind("answers " #command " with " #report " (", 0) == 0; })) \
        << #command;
#include "platform/daemons/DaemonAnswers.def"
#undef DAEMON_ANSWER
    EXPECT_TRUE(has("answers 10009 with 20009 (engine): about query"));
    EXPECT_TRUE(has("report 20103 of 28 bytes (network): Ethernet status (valid, link up, 1000T, full duplex)"));
}

TEST_F(Daemons, ExitLeavesNoSegmentKeyOrSocket)
{
    const std::string key = m_root / "usr/local/kesta/share/res/keys/global";
    struct stat st;
    ASSERT_EQ(0, lstat(key.c_str(), &st));
    const key_t k = ftok(key.c_str(), 'V');
    const int id = shmget(k, 0, 0);
    ASSERT_GE(id, 0);
    shmid_ds ds{};
    ASSERT_EQ(0, shmctl(id, IPC_STAT, &ds));
    EXPECT_EQ(1024u, ds.shm_segsz);
    EXPECT_EQ(0600u, ds.shm_perm.mode & 0777);
    const sockaddr_in engine = m_daemons->EngineAddress();

    EXPECT_EQ(0, m_daemons->Stop());
    EXPECT_EQ("kesta-daemons: stopped (Terminated)\n", m_daemons->Output());
    EXPECT_NE(0, lstat(key.c_str(), &st)) << "the key file is gone";
    // By its id: once the key file is gone another program's key file may
    // take its inode, and so its key.
    EXPECT_NE(0, shmctl(id, IPC_STAT, &ds)) << "the segment is gone";
    CUdpPeer again;
    EXPECT_EQ(0, bind(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0), reinterpret_cast<const sockaddr*>(&engine),
                      sizeof engine))
        << "the engine port is free again";
}

TEST(DaemonsProgram, KeepAKeyFileItDidNotMake)
{
    qotest::TempDir root;
    const std::string key = root / "usr/local/kesta/share/res/keys/global";
    ASSERT_EQ(0, system(("mkdir -p " + root.path() + "/usr/local/kesta/share/res/keys").c_str()));
    qotest::writeFile(key, "");
    CDaemonsProcess daemons(root.path());
    std::string error;
    ASSERT_TRUE(daemons.Start(&error)) << error;
    const key_t k = ftok(key.c_str(), 'V');
    const int id = shmget(k, 0, 0);
    EXPECT_GE(id, 0);
    EXPECT_EQ(0, daemons.Stop());
    struct stat st;
    EXPECT_EQ(0, lstat(key.c_str(), &st));
    shmid_ds ds{};
    EXPECT_NE(0, shmctl(id, IPC_STAT, &ds));
}

TEST(DaemonsProgram, RefuseBadScenariosAndOptions)
{
    qotest::TempDir root;
    const struct {
        std::vector<std::string> args;
        int status;
        std::string err;
    } cases[] = {
        {{"--engine-port", "65536"}, 2, "bad port"},
        {{"--bogus"}, 2, "usage"},
        {{"stray"}, 2, "unexpected argument"},
        {{"--engine-port", "0", "--network-port", "0", "--control-port", "0", "--root", root.path(), "--scenario",
          root / "missing"},
         1,
         "cannot read the scenario"},
        {{"--engine-port", "0", "--network-port", "0", "--control-port", "0", "--root", root.path(), "--scenario",
          root / "bad"},
         1,
         "bad:2: usage: delay COMMAND MS, MS 0 to 600000"},
        {{"--engine-port", "0", "--network-port", "0", "--control-port", "0", "--root", root.path(), "--scenario",
          root / "control"},
         1,
         "control:1: send is no scenario line"},
    };
    qotest::writeFile(root / "bad", "# comment\ndelay 10009 x\n");
    qotest::writeFile(root / "control", "send 20003\n");
    for (const auto& k : cases) {
        SCOPED_TRACE(k.err);
        std::vector<std::string> argv = {KESTA_DAEMONS_PROGRAM};
        argv.insert(argv.end(), k.args.begin(), k.args.end());
        const qotest::ProgramRun run = qotest::runProgram(argv, {});
        EXPECT_EQ(k.status, run.status);
        EXPECT_NE(std::string::npos, run.err.find(k.err)) << run.err;
    }
    struct stat st;
    EXPECT_NE(0, lstat((root / "usr/local/kesta/share/res/keys/global").c_str(), &st)) << "nothing left behind";
}

}  // namespace
