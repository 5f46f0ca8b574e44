// The root client against kesta-daemons: the unit identity, the reports it
// keeps, the power questions, the profile-name slots and its network clients.
#include "base/qoproc.h"
#include "client/KestaClient.h"
#include "client/KestaNetClient.h"
#include "client/KestaProfile_Global_kestaclient.h"
#include "client/tests/support/ClientTestSupport.h"
#include "client/tools/ProbeFrame.h"
#include "store/KestaUnitOptions.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <climits>
#include <cstring>
#include <sys/ipc.h>
#include <sys/shm.h>
#include <sys/socket.h>

namespace {

using clienttest::ClientFixture;
using clienttest::Clock;
using clienttest::msSince;
using clienttest::Outcome;
using clienttest::runLogged;
using clienttest::SReceivedUnit;
using daemonsim::toHex;
using daemonsim::test::wordsLe;

std::string frameAddress(const CProbeFrame& frame)
{
    sockaddr_in a{};
    socklen_t len = sizeof a;
    getsockname(frame.socket(), reinterpret_cast<sockaddr*>(&a), &len);
    return "127.0.0.1:" + std::to_string(ntohs(a.sin_port));
}

// ---- the unit identity ----

using RootIdentity = ClientFixture;

TEST_F(RootIdentity, ComesFromTheEngineDaemonsAboutBlock)
{
    const auto start = Clock::now();
    std::unique_ptr<CProbeClient> root = startRoot();
    EXPECT_LT(msSince(start), 900) << "no wait for the deadline";
    EXPECT_EQ(0, root->m_iOptionResult);
    ASSERT_NE(nullptr, g_pKestaUnitOptions);
    const uint8_t* about = g_pKestaUnitOptions->getKestaAbout();
    ASSERT_NE(nullptr, about);
    EXPECT_STREQ("SN-STANDIN", reinterpret_cast<const char*>(about + KESTA_ABOUT_SERIAL));
    EXPECT_STREQ("02-00-5E-00-00-01", CKestaClient::getDefaultMacStr());
    ASSERT_EQ(1u, receivedOf(10009).size());
    EXPECT_EQ(0, receivedOf(10009)[0].port);
    void* oem = nullptr;
    int size = 0;
    ASSERT_EQ(0, root->getResult_oeminfo(1002, 12101, &oem, &size));
    ASSERT_EQ(168, size);
    const auto* info = static_cast<const stKesta_Result_OEMInfo*>(oem);
    EXPECT_EQ(1, info->serial_number_valid);
    EXPECT_STREQ("SN-STANDIN", info->serial_number);
    EXPECT_STREQ("0.0-standin", info->software_version);
    EXPECT_EQ(0x02, info->mac_address[0]);
    EXPECT_EQ(0, info->mark_fields_valid);
    root->cleanOBJ();
}

TEST_F(RootIdentity, IsComposedLocallyWhenNoAboutBlockComes)
{
    ASSERT_EQ("ok", m_daemons->Command("drop 10009"));
    ASSERT_EQ(0, system(("mkdir -p " + at("usr/local/kesta/lib")).c_str()));
    qotest::writeFile(at("usr/local/kesta/lib/vendor-info.txt"), "VENDOR: Local Vendor\n");
    const auto start = Clock::now();
    std::unique_ptr<CProbeClient> root;
    const Outcome o = runLogged("onInitOptionOBJ", [&] {
        root = startRoot();
        return root->m_iOptionResult;
    });
    EXPECT_GE(msSince(start), 950);
    EXPECT_EQ(-1, o.ret);
    EXPECT_EQ(101, o.step);
    EXPECT_NE(std::string::npos, o.log.find("init option object by engine about report failed!"));
    EXPECT_NE(std::string::npos, o.log.find("init unit option object failed!(ret=101)"));
    ASSERT_NE(nullptr, g_pKestaUnitOptions->getKestaAbout());
    EXPECT_STREQ("Local Vendor",
                 reinterpret_cast<const char*>(g_pKestaUnitOptions->getKestaAbout() + KESTA_ABOUT_VENDOR));
    root->cleanOBJ();
}

TEST_F(RootIdentity, ReadsTheReportsTextsOnlyWithinTheirFields)
{
    ASSERT_EQ("ok 1024", m_daemons->Command("record 20009 " + toHex(std::vector<uint8_t>(1024, 'A'))));
    std::unique_ptr<CProbeClient> root = startRoot();
    ASSERT_EQ(0, root->m_iOptionResult);
    const char* about = reinterpret_cast<const char*>(g_pKestaUnitOptions->getKestaAbout());
    const struct {
        int offset;
        size_t length;
    } fields[] = {{KESTA_ABOUT_SUPPORT_URL, 127},   {KESTA_ABOUT_SUPPORT_LINE, 63}, {KESTA_ABOUT_VENDOR, 63},
                  {KESTA_ABOUT_ROOTFS_VERSION, 63}, {KESTA_ABOUT_SW_VERSION, 63},   {KESTA_ABOUT_SERIAL, 63},
                  {KESTA_ABOUT_BOARD_VERSION, 63},  {KESTA_ABOUT_REVE_MARK, 9}};
    for (const auto& f : fields)
        EXPECT_EQ(f.length, std::strlen(about + f.offset)) << f.offset;
    void* oem = nullptr;
    root->getResult_oeminfo(0, 0, &oem, nullptr);
    EXPECT_EQ(63u, strnlen(static_cast<stKesta_Result_OEMInfo*>(oem)->serial_number, 64));
    EXPECT_STREQ("41-41-41-41-41-41", CKestaClient::getDefaultMacStr());
    root->cleanOBJ();
}

// A root that asks no daemon for the identity.
class CQuietRoot : public CProbeClient {
public:
    int onInitOptionOBJ() override { return 0; }
};

TEST_F(RootIdentity, WarnsOfAnEngineDaemonOffLoopback)
{
    const struct {
        const char* address;
        bool warned;
    } cases[] = {{"192.0.2.1", true}, {"127.0.0.1", false}, {"127.1.2.3", false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.address);
        sockaddr_in engine = m_daemons->EngineAddress();
        inet_pton(AF_INET, k.address, &engine.sin_addr);
        CQuietRoot root;
        stKestaClient_InitArgs args = {1, 0, nullptr, &engine, nullptr};
        const Outcome o = runLogged("onInitOBJ", [&] { return root.initOBJ(&args); });
        EXPECT_EQ(k.warned, o.log.find("is not on loopback") != std::string::npos) << o.log;
        EXPECT_EQ(engine.sin_addr.s_addr, CKestaClient::g_stEngineAddr.sin_addr.s_addr) << "the frame's address taken";
        root.cleanOBJ();
    }
}

// ---- reports ----

class RootReports : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        m_root = startRoot();
    }
    void TearDown() override
    {
        m_root->cleanOBJ();
        m_root.reset();
        ClientFixture::TearDown();
    }
    std::unique_ptr<CProbeClient> m_root;
};

std::vector<uint8_t> statusPayload(size_t size)
{
    std::vector<int32_t> words(54, 0);
    words[0] = 1700000000;
    words[1] = 7;
    for (int i = 0; i < 11; ++i)
        words[2 + i] = 100 + i;
    const int32_t power[9] = {1, 2, 0, 1, 1, 0, 55, 2000, 1500};
    for (int i = 0; i < 9; ++i)
        words[13 + i] = power[i];
    for (int i = 0; i < 24; ++i)
        words[22 + i] = 500 + i;
    std::vector<uint8_t> payload = wordsLe(words);
    payload.resize(size, 0xEE);
    return payload;
}

TEST_F(RootReports, TakeTheGlobalStatusOnlyWhole)
{
    const stKesta_global_status before = *m_root->getGlobalStatus();
    const std::vector<uint8_t> shortOne = statusPayload(215);
    m_root->addDataReport(0, 20000, shortOne.data(), 215);
    EXPECT_EQ(0, std::memcmp(&before, m_root->getGlobalStatus(), sizeof before)) << "215 bytes: nothing kept";
    m_root->addDataReport(0, 20000, nullptr, 216);

    const std::vector<uint8_t> whole = statusPayload(216);
    m_root->addDataReport(5, 20000, whole.data(), 216);
    const stKesta_global_status& s = *m_root->getGlobalStatus();
    EXPECT_EQ(1700000000, s.seconds);
    EXPECT_EQ(7, s.word1);
    EXPECT_EQ(105, s.clock[5]);
    EXPECT_EQ(110, s.clock[10]);
    EXPECT_EQ(1, s.power.battery_present());
    EXPECT_EQ(2000, s.power.full_capacity());
    EXPECT_EQ(1500, s.power.remain_capacity());
    EXPECT_EQ(500, s.lumospec[0]);
    EXPECT_EQ(523, s.lumospec[23]);
    EXPECT_EQ(0, s.reserved0[0]) << "nothing beyond the parts";

    const std::vector<uint8_t> word = wordsLe({42});
    m_root->addDataReport(0, 20006, word.data(), 3);
    EXPECT_EQ(502, s.lumospec[2]);
    m_root->addDataReport(0, 20006, word.data(), 4);
    EXPECT_EQ(42, s.lumospec[2]) << "the chassis status word";
}

TEST_F(RootReports, TakeTheStatusTheEngineDaemonSendsEachSecond)
{
    CProbeFrame frame;
    ASSERT_EQ(0, frame.sendHeartbeat());
    ASSERT_TRUE(frame.pump(5000, [](const CProbeFrame::SArrival& a) { return a.type == 20000; }));
    const long now = static_cast<long>(std::time(nullptr));
    EXPECT_LE(std::labs(now - m_root->getGlobalStatus()->seconds), 5L);
    EXPECT_GE(m_root->getGlobalStatus()->clock[5], 100) << "years since 1900";
    ASSERT_EQ(1u, receivedOf(10000).size());
    EXPECT_EQ(44u, receivedOf(10000)[0].length);
    EXPECT_EQ((std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}),
              clienttest::payloadOf(*m_daemons, receivedOf(10000)[0]));
}

TEST_F(RootReports, AnswerThePowerQuestions)
{
    EXPECT_TRUE(m_root->isPower_OnAC()) << "before any report";
    EXPECT_FALSE(m_root->isPower_LowBattery());
    const struct {
        int32_t ac, battery, full, remain;
        int onAC, low, shortage;
        const char* line;
    } cases[] = {
        {0, 1, 2000, 200, 0, 1, 0, nullptr},
        {0, 1, 2000, 100, 0, 1, 1, "power shortage(ratio=5): remain=100, full=2000!"},
        {0, 1, 2000, -1, 0, 0, 0, "battery remain(value=-1) is not valid!"},
        {0, 1, 2000, INT_MAX, 0, 0, 0, nullptr},  // 100 times that needs 64 bits
        {0, 1, 0, 10, 0, 0, 0, nullptr},
        {1, 1, 2000, 10, 1, 0, 0, nullptr},
        {0, 0, 2000, 10, 1, 0, 0, nullptr},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.remain) + " of " + std::to_string(k.full));
        const std::vector<uint8_t> power = wordsLe({1, 1, k.ac, k.battery, 1, 0, 30, k.full, k.remain});
        m_root->addDataReport(0, 20003, power.data(), 36);
        EXPECT_EQ(k.onAC, m_root->isPower_OnAC());
        const Outcome low = runLogged("isPower_LowBattery", [&] { return m_root->isPower_LowBattery(); });
        const Outcome shortage = runLogged("isPower_ShortPower", [&] { return m_root->isPower_ShortPower(); });
        EXPECT_EQ(k.low, low.ret);
        EXPECT_EQ(k.shortage, shortage.ret);
        if (k.line) {
            EXPECT_NE(std::string::npos, (low.log + shortage.log).find(k.line));
        }
    }
    const std::vector<uint8_t> onBattery = wordsLe({1, 1, 0, 1, 1, 0, 30, 2000});
    m_root->addDataReport(0, 20003, onBattery.data(), 32);
    EXPECT_EQ(1, m_root->isPower_OnAC()) << "a 32-byte power report changes nothing";
}

// The global settings in the segment the stand-in keeps, as the frame
// attaches it.
class RootSharedSettings : public ClientFixture {
protected:
    void SetUp() override
    {
        ClientFixture::SetUp();
        const key_t key = ftok(at("usr/local/kesta/share/res/keys/global").c_str(), 'V');
        const int id = shmget(key, 0, 0);
        ASSERT_GE(id, 0);
        m_frameView = static_cast<stKesta_global_setting*>(shmat(id, nullptr, 0));
        m_otherView = static_cast<stKesta_global_setting*>(shmat(id, nullptr, 0));
        ASSERT_NE(reinterpret_cast<void*>(-1), m_frameView);
        ASSERT_NE(reinterpret_cast<void*>(-1), m_otherView);
        CKestaClient::g_buffGlobalSetting = m_frameView;
        m_root = startRoot();
        ASSERT_EQ(m_frameView, m_root->getStore_GlobalSetting()->getStoreBuffPtr());
        ASSERT_EQ(0, m_root->getStore_GlobalSetting()->initDefault());
    }
    void TearDown() override
    {
        m_root->cleanOBJ();
        m_root.reset();
        shmdt(m_frameView);
        shmdt(m_otherView);
        ClientFixture::TearDown();
    }
    stKesta_global_setting* m_frameView = nullptr;
    stKesta_global_setting* m_otherView = nullptr;  // another program's
    std::unique_ptr<CProbeClient> m_root;
};

TEST_F(RootSharedSettings, StampTheLastInputWhenTheExternalPowerChanges)
{
    CProbeFrame frame;
    const std::string to = " to " + frameAddress(frame);
    const struct {
        int32_t ac;
        bool stamped;
    } steps[] = {{1, true}, {0, true}, {0, false}, {1, true}, {1, false}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.ac);
        m_otherView->lastinput_sec = 0;
        m_otherView->lastinput_usec = 0;
        ASSERT_EQ("ok 36", m_daemons->Command("record 20003 " + toHex(wordsLe({1, 1, s.ac, 1, 0, 0, 0, 2000, 900}))));
        ASSERT_EQ("ok 1", m_daemons->Command("send 20003" + to));
        ASSERT_TRUE(frame.pump(5000, [](const CProbeFrame::SArrival& a) { return a.type == 20003; }));
        qo_timeval now{0, 0};
        qo_get_clock(&now);
        if (s.stamped) {
            EXPECT_LE(now.tv_sec - m_otherView->lastinput_sec, 2) << "the shared block's last input";
            EXPECT_GT(m_otherView->lastinput_sec, 0);
        } else {
            EXPECT_EQ(0, m_otherView->lastinput_sec) << "the same external power: no input";
        }
    }
}

TEST_F(RootSharedSettings, TakeBoardClockSourcesOfTheChassis)
{
    const int32_t* sources = m_otherView->lumospec.clock_source;
    auto report = [&](const std::vector<int32_t>& words) {
        const std::vector<uint8_t> p = wordsLe(words);
        return runLogged("addDataReport",
                         [&] { return m_root->addDataReport(0, 20085, p.data(), static_cast<int>(p.size())); });
    };
    report({-1, 1, 2, 3, 4, 1, 2});
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 1, 2}), std::vector<int32_t>(sources, sources + 6));
    report({3, 4, 4, 4, 2, 4, 4});
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 2, 1, 2}), std::vector<int32_t>(sources, sources + 6)) << "slot 3 only";
    const Outcome bad = report({2, 1, 1, 9, 1, 1, 1});
    EXPECT_EQ(3, sources[2]) << "9 is no clock source";
    EXPECT_NE(std::string::npos, bad.log.find("board(index=2)'s clock source 9 refused")) << bad.log;
    report({-1, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 2, 1, 2}), std::vector<int32_t>(sources, sources + 6));
    const std::vector<uint8_t> cut = wordsLe({-1, 4, 4, 4, 4, 4});
    m_root->addDataReport(0, 20085, cut.data(), 24);
    EXPECT_EQ(1, sources[0]) << "24 bytes: nothing";
}

TEST_F(RootSharedSettings, HandOutTheAdvancedSaveRecordWhileItIsOn)
{
    void* adv = nullptr;
    int size = -1;
    m_frameView->advanced_save = 0;
    EXPECT_EQ(0, m_root->getResult_advinfo(1002, 12101, &adv, &size));
    EXPECT_EQ(nullptr, adv);
    EXPECT_EQ(0, size);
    m_frameView->advanced_save = 1;
    ASSERT_EQ(0, m_root->getStore_AdvSaveSetting()->initDefault());
    EXPECT_EQ(0, m_root->getResult_advinfo(1002, 12101, &adv, &size));
    EXPECT_EQ(m_root->getPtr_AdvSaveSetting(), adv);
    EXPECT_EQ(232, size);
    m_root->getStore_AdvSaveSetting()->cleanup();
    EXPECT_EQ(-1, m_root->getResult_advinfo(1002, 12101, &adv, &size)) << "on, without a record";
}

// ---- slots, ports, store server ----

TEST_F(RootReports, FindTheLastUsedProfileNameSlots)
{
    char* record = reinterpret_cast<char*>(m_root->getPtr_KestaAllProfNames());
    ASSERT_NE(nullptr, record);
    const struct {
        int port, type;
        long offset;  // -1: none
    } cases[] = {{1002, 10104, 832},  {1002, 10031, 128}, {1007, 10031, 128},  {0, 10030, 64},
                 {1003, 10032, 192},  {1002, 10100, 256}, {1003, 10101, 2432}, {1004, 10110, 5376},
                 {1005, 10107, 7296}, {1007, 10104, -1},  {1002, 12101, -1},   {0, 10104, -1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.port) + "/" + std::to_string(k.type));
        char* slot = m_root->getPtr_ProfName(k.port, k.type);
        if (k.offset < 0) {
            EXPECT_EQ(nullptr, slot);
        } else {
            EXPECT_EQ(record + k.offset, slot);
        }
    }
    EXPECT_EQ(record + 6400, m_root->getKestaPortProfNames(1005));
    EXPECT_EQ(nullptr, m_root->getKestaPortProfNames(1006));
}

TEST_F(RootReports, PlaceOnlyTheSampleProfilesOnTheStoreServer)
{
    const struct {
        int port, type, onServer;
    } cases[] = {{0, 10000, 1}, {0, 10001, 1}, {1002, 10000, 0}, {0, 10010, 0}, {0, 12000, 0}};
    for (const auto& k : cases) {
        sockaddr_in address{};
        EXPECT_EQ(k.onServer, m_root->isStoreOnServer(k.port, k.type, &address)) << k.port << "/" << k.type;
        EXPECT_EQ(m_daemons->EngineAddress().sin_port, address.sin_port);
        EXPECT_EQ(htonl(INADDR_LOOPBACK), address.sin_addr.s_addr);
    }
}

// ---- network clients ----

// A client that opens any port, for the root's upkeep.
class CAnyPortClient : public CKestaNetClient {
public:
    using CKestaNetClient::CKestaNetClient;
    int getNetDevName(char* name, int* alias) override
    {
        std::strcpy(name, "eth9");
        *alias = 0;
        return 0;
    }
};

class CAnyPortRoot : public CProbeClient {
public:
    CKestaNetClient* allocNetClientOBJ(int port) override { return port < 1007 ? new CAnyPortClient(port) : nullptr; }
};

class RootNetClients : public ClientFixture {
protected:
    std::unique_ptr<CAnyPortRoot> start(int withNetwork = 1)
    {
        std::unique_ptr<CAnyPortRoot> root(new CAnyPortRoot());
        stKestaClient_InitArgs args = {withNetwork, 0, nullptr, nullptr, nullptr};
        g_pKestaClient = root.get();
        root->initOBJ(&args);
        return root;
    }
};

TEST_F(RootNetClients, OpenOnePortPerUpkeep)
{
    std::unique_ptr<CAnyPortRoot> root = start();
    for (int port : {1002, 1003}) {
        ASSERT_EQ(0, root->addNetClient(port, 0));
        root->getNetClientOBJ(port)->markOpenFlag(1);
    }
    const uint64_t from = m_daemons->NextSeq();
    root->onNetMaintain(1);
    EXPECT_TRUE(root->getNetClientOBJ(1002)->isNeedNetOpen()) << "shutting down: nothing";
    for (int expected : {1002, 1003}) {
        SCOPED_TRACE(expected);
        root->onNetMaintain(0);
        EXPECT_TRUE(root->getNetClientOBJ(expected)->isNetOpened());
        EXPECT_FALSE(root->getNetClientOBJ(expected)->isNeedNetOpen());
    }
    const std::vector<SReceivedUnit> opens = receivedOf(10102, from);
    ASSERT_EQ(2u, opens.size()) << "one open per call, none while shutting down";
    EXPECT_EQ(1002, opens[0].port);
    EXPECT_EQ(1003, opens[1].port);
    root->onNetMaintain(0);
    EXPECT_EQ(2u, receivedOf(10102, from).size()) << "nothing needs opening";
    root->cleanOBJ();
    EXPECT_EQ(2u, receivedOf(10103, from).size()) << "both closed at the end";
}

TEST_F(RootNetClients, OpenNothingWithoutTheNetwork)
{
    std::unique_ptr<CAnyPortRoot> root = start(0);
    ASSERT_EQ(0, root->addNetClient(1002, 0));
    root->getNetClientOBJ(1002)->markOpenFlag(1);
    root->onNetMaintain(0);
    EXPECT_TRUE(receivedOf(10102).empty());
    root->cleanOBJ();
}

TEST_F(RootNetClients, KeepOneClientAPort)
{
    std::unique_ptr<CProbeClient> root = startRoot();
    ASSERT_EQ(0, root->addNetClient(1002, 1));
    ASSERT_EQ(0, root->addNetClient(1002, 1));
    EXPECT_EQ(2u, receivedOf(10102).size());
    CKestaNetClient* client = root->getNetClientOBJ(1002);
    ASSERT_NE(nullptr, client);
    EXPECT_TRUE(client->isNetOpened());
    EXPECT_EQ(0, root->delNetClient(1002, 0, 0));
    EXPECT_EQ(nullptr, root->getNetClientOBJ(1002)) << "exactly one was listed";
    EXPECT_EQ(0, root->delNetClient(1002, 0, 0));

    const struct {
        int port, step;
    } refused[] = {{0, 11}, {-3, 11}, {1007, 21}};
    for (const auto& k : refused) {
        const Outcome o = runLogged("addNetClient", [&] { return root->addNetClient(k.port, 1); });
        EXPECT_EQ(-1, o.ret);
        EXPECT_EQ(k.step, o.step);
        EXPECT_NE(std::string::npos, o.log.find("add net client object fail!(port=" + std::to_string(k.port) +
                                                ", ret=" + std::to_string(k.step) + ")"));
    }
    root->cleanOBJ();
}

TEST_F(RootNetClients, TellThePortStatus)
{
    std::unique_ptr<CProbeClient> root = startRoot();
    char text[KESTA_PORTSTATUS_SIZE];
    EXPECT_EQ(0, root->getPortStatusStr(1002, text));
    EXPECT_STREQ("Management Port ", text) << "no client yet";
    CProbeFrame frame;
    ASSERT_EQ(0, root->addNetClient(1002, 1));
    ASSERT_TRUE(frame.pump(5000, [](const CProbeFrame::SArrival& a) { return a.type == 20103; }));
    EXPECT_EQ(0, root->getPortStatusStr(1002, text));
    EXPECT_STREQ("Management Port Link UP 1000T F ", text);
    const struct {
        std::vector<int32_t> status;
        const char* text;
    } cases[] = {{{6, 2, 1, 1, 0, 0, 0}, "Management Port Link Down 10T H "},
                 {{6, 1, 2, 9, 0, 0, 0}, "Management Port Link UP 100T "},
                 {{5, 1, 3, 2, 0, 0, 0}, "Management Port "}};
    for (const auto& k : cases) {
        const std::vector<uint8_t> p = wordsLe(k.status);
        root->getNetClientOBJ(1002)->addDataReport(1002, 20103, p.data(), 28);
        root->getPortStatusStr(1002, text);
        EXPECT_STREQ(k.text, text);
    }
    std::strcpy(text, "x");
    EXPECT_EQ(0, root->getPortStatusStr(1003, text));
    EXPECT_STREQ("", text);
    EXPECT_EQ(-1, root->getPortStatusStr(1007, text));
    EXPECT_STREQ("Wifi Port", root->getPortName(1003));
    EXPECT_EQ(nullptr, root->getPortName(1004));
    root->cleanOBJ();
}

TEST_F(RootNetClients, ReportTheFirstOpenedPortsConflict)
{
    std::unique_ptr<CAnyPortRoot> root = start();
    ASSERT_EQ(0, root->addNetClient(1002, 0));
    ASSERT_EQ(0, root->addNetClient(1003, 1));
    const std::vector<uint8_t> conflict = wordsLe({3, 1003, 0x0200000A, 0x00FFFFFF, 0, 0, 0, 0x0700000A, 0, 0});
    for (int port : {1002, 1003})
        root->getNetClientOBJ(port)->addDataReport(port, 20107, conflict.data(), 40);
    int port = -1;
    stIPC_IPV4_conflict record{};
    EXPECT_EQ(1, root->isWithIPv4Conflict(&port, &record));
    EXPECT_EQ(1003, port) << "1002 is not opened";
    EXPECT_EQ(3, record.type());
    EXPECT_EQ(10, record.host_addr()[0]);
    EXPECT_EQ(7, record.host_addr()[3]);
    root->getNetClientOBJ(1003)->ipv4ConnectFix(nullptr);
    EXPECT_EQ(0, root->isWithIPv4Conflict(&port, &record));
    EXPECT_EQ(0, port);
    EXPECT_EQ(0, record.type());
    root->cleanOBJ();
}

}  // namespace
