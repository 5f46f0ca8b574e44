// The command packages as the daemon finds them in the command ring: the
// start of each test mode, the phone's register with its settings block, the
// short packages, and the starts and registrations refused before anything
// is sent.
#include "platform-ui/voip/tests/support/VoipTestSupport.h"
#include "platform-ui/voip/tests/support/WireBytes.h"

#include <gtest/gtest.h>

namespace {

using voiptest::CWire;
using voiptest::firstDifference;
using voiptest::VoipFixture;

// Runs the engine against a command ring and compares the slots it fills. Slots are counted from 0
// in the order of sending, so a package added to or dropped from a sequence shifts the slot
// numbers checked after it.
class VoipPackages : public VoipFixture {
protected:
    void SetUp() override
    {
        VoipFixture::SetUp();
        // This address and interface name come back in the expected start and register packages,
        // so they must change together.
        makeEngine(&makeNet("192.168.1.20", "192.168.1.1", "eth1"));
    }
    // The style gives the unit of the duration: 1 is minutes and 0 is seconds. A client test with
    // style 1 and duration 5 is expected to send 300.
    void fillTest(int mode, const char* server, int codec, int style, int duration, int jitter, int port)
    {
        stIPC_VOIP_Setup& s = setup(mode);
        s.set_serveraddr(server);
        s.set_codec(codec);
        s.set_durationstyle(style);
        s.set_duration(duration);
        s.set_jitter(jitter);
        s.set_port(port);
    }
    // The fixture phone: SIP, switches 0 (on) but the outbound proxy and
    // STUN, jitter buffer "Auto".
    void fillPhone(int protocol)
    {
        stIPC_VOIP_PhoneSetup& p = phone();
        // Starts from a fresh record, so nothing from an earlier protocol round or a test's own
        // change remains.
        p = stIPC_VOIP_PhoneSetup();
        p.set_portocol(protocol);
        p.set_regswitch(0);
        p.set_regvalue("sip.example.net");
        p.set_proxyswitch(0);
        p.set_proxyvalue("proxy.example.net");
        p.set_outbswitch(1);
        p.set_outbvalue("outbound.example.net");
        p.set_loginidswitch(0);
        p.set_loginid("alice-login");
        p.set_sessionswitch(0);
        p.set_sessiontimer(300);
        p.set_jitterswitch(1);
        p.set_jitterbuffer(120);
        p.set_qosswitch(0);
        p.set_qos(46);
        p.set_stunswitch(1);
        p.set_stunserver("stun.example.net");
        p.set_username("alice");
        p.set_password("s3cret");
        p.set_codec(3);
        p.set_headphone(0);
        p.set_sipstyle(1);
        p.set_sipvalue(5062);
        p.set_rtpstyle(0);
        p.set_rtpvalue(16000);
        p.set_autoanswer(1);
        p.set_dialstyle(0);
        p.set_peeraddr("sip:bob@example.net");
        p.set_h323_id("alice-h323");
        p.set_h323_e164("4930123456");
        p.set_h323_user("alice-user");
        p.set_h323_usernumber("1234");
        p.set_h323_gkip("10.0.0.9");
        p.set_h323_gkport("1719");
        p.set_h323_gkdiscovery(1);
    }
    // The settings block the fixture phone gives, offset by offset.
    std::vector<uint8_t> phoneBlock(int protocol)
    {
        // Offsets count from the start of the block, not of the slot. Placed at 252, its 864 bytes
        // end at 1116, just short of the address at 1120.
        CWire w(864);
        // Switches are inverted on the way: a setup switch of 0 is expected as 1, as with the
        // session switch at 52 before its timer of 300. The proxy flag at 300 is set for SIP only,
        // though the proxy name is expected for both protocols. The automatic jitter buffer gives
        // 40 at 592, not the 120 stored in the setup. The names of the switched-off outbound proxy
        // and STUN server are not expected at all.
        w.le(0, 4, protocol)
            .le(8, 4, 1)
            .text(12, "sip.example.net")
            .le(52, 4, 1)
            .le(56, 4, 300)
            .le(60, 4, 1)
            .le(64, 4, 46)
            .le(136, 4, 1)
            .text(140, "alice-login")
            .text(180, "alice")
            .text(220, "s3cret")
            .le(300, 4, protocol ? 0 : 1)
            .text(304, "proxy.example.net")
            .le(432, 4, 3)
            .le(436, 4, 1)
            .le(440, 2, 5062)
            .le(448, 2, 16000)
            .text(452, "sip:bob@example.net")
            .le(588, 4, 1)
            .le(592, 4, 40)
            .text(596, "alice-h323")
            .text(646, "4930123456")
            .text(696, "alice-user")
            .text(746, "1234")
            .text(796, "10.0.0.9")
            .text(836, "1719")
            .text(842, "192.168.1.20")
            .le(860, 4, 1);
        return w.get();
    }
    CWire head(int cmd)
    {
        // A whole command slot. The first word is the ready word, so a package compared with this
        // must also have been released to the daemon.
        CWire w(1140);
        w.le(0, 4, 1).le(4, 4, 1002).le(8, 4, static_cast<uint32_t>(cmd));
        return w;
    }
};

// Starts and stops the four test modes in turn and compares whole slots, so a stray byte in a
// field that a mode does not use fails too.
TEST_F(VoipPackages, EachTestModeStartsWithItsPackage)
{
    fillTest(eVoipClient, "10.1.1.1", 1, 1, 5, 60, 4588);
    fillTest(eVoipCheck, "10.2.2.2", 3, 0, 30, 500, 4588);
    // 400 minutes is beyond the limit that a client or check test accepts, yet this mode must
    // start: its package carries no duration.
    fillTest(eVoipHadrel, "10.3.3.3", 2, 1, 400, 40, 5004);
    const std::vector<uint8_t> address = {192, 168, 1, 20};
    struct Case {
        int mode;
        std::vector<uint8_t> expected;
    } cases[] = {
        {eVoipClient, head(1)
                          .text(20, "10.1.1.1")
                          .le(76, 4, 4588)
                          .le(80, 4, 4588)
                          .le(208, 4, 60)
                          .le(212, 4, 300)
                          .le(216, 4, 1)
                          .le(220, 4, 1)
                          .get()},
        {eVoipCheck, head(1)
                         .text(20, "10.2.2.2")
                         .le(76, 4, 4588)
                         .le(80, 4, 4588)
                         .le(208, 4, 500)
                         .le(212, 4, 30)
                         .le(216, 4, 3)
                         .le(220, 4, 3)
                         .get()},
        {eVoipServer, head(1).le(76, 4, 4588).le(80, 4, 4588).le(216, 4, 2).get()},
        // The partner client: mode 1, PESQ on, its own port, no duration.
        {eVoipHadrel, head(1)
                          .text(20, "10.3.3.3")
                          .le(76, 4, 5004)
                          .le(80, 4, 4588)
                          .le(208, 4, 40)
                          .le(216, 4, 1)
                          .le(220, 4, 2)
                          .le(224, 4, 1)
                          .get()},
    };
    int at = 0;
    for (Case& c : cases) {
        SCOPED_TRACE(c.mode);
        CWire w(0);
        (void)w;
        std::vector<uint8_t> expected = c.expected;
        // The address goes out as four bytes in reading order, 192 first, followed by the
        // interface name. Only the start package is expected to hold them; the stop package below
        // is the bare head.
        std::memcpy(&expected[1120], address.data(), 4);
        std::memcpy(&expected[1124], "eth1", 4);
        m_engine->setCurrentMode(c.mode);
        ASSERT_EQ(0, m_engine->StartTest());
        EXPECT_EQ(-1, firstDifference(slot(at).wire, expected));
        EXPECT_TRUE(m_engine->isTesting());
        EXPECT_FALSE(m_engine->isAbleStartTest());
        EXPECT_TRUE(m_engine->isAbleStopTest());
        m_engine->StopTest();
        EXPECT_EQ(3, slot(at + 1).cmd()) << "the stop package";
        EXPECT_EQ(-1, firstDifference(slot(at + 1).wire, head(3).get()));
        // A start and its stop take one slot each, so the next mode begins two further on.
        at += 2;
    }
}

// Each case breaks one rule and keeps the other values valid, so the code posted belongs to that
// rule alone. Durations must lie in 1 to 300 in either unit, with code 44 for minutes and 43 for
// seconds, and the jitter buffer in 40 to 500, with code 42.
TEST_F(VoipPackages, RefusedStartsPostTheirCodeAndSendNothing)
{
    struct Case {
        const char* what;
        int style, duration, jitter;
        const char* server;
        int code;  // 0: refused without a message
    } cases[] = {
        {"0 minutes", 1, 0, 100, "10.1.1.1", 44},  {"301 minutes", 1, 301, 100, "10.1.1.1", 44},
        {"0 seconds", 0, 0, 100, "10.1.1.1", 43},  {"301 seconds", 0, 301, 100, "10.1.1.1", 43},
        {"jitter 39", 0, 10, 39, "10.1.1.1", 42},  {"jitter 501", 0, 10, 501, "10.1.1.1", 42},
        {"server 0...", 0, 10, 100, "0.0.0.0", 0},
    };
    for (const int mode : {eVoipClient, eVoipCheck})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (mode == eVoipClient ? " client" : " check"));
            fillTest(mode, c.server, 0, c.style, c.duration, c.jitter, 4588);
            m_engine->setCurrentMode(mode);
            // Drops the codes of the case before, so the list compared holds this start's messages
            // only.
            m_posted.clear();
            EXPECT_EQ(-1, m_engine->StartTest());
            EXPECT_EQ(c.code ? std::vector<int>{c.code} : std::vector<int>{}, postedCodes());
            // No case sends anything, so slot 0 must still be empty after every one of them.
            EXPECT_FALSE(slotReady(0));
            EXPECT_FALSE(m_engine->isTesting());
        }
    m_engine->setCurrentMode(eVoipIpPhone);
    EXPECT_EQ(-1, m_engine->StartTest()) << "no test in the phone mode";
    EXPECT_FALSE(slotReady(0));
}

// The accepted ends of the ranges refused above. 300 minutes must arrive as 300 * 60 = 18000
// seconds, while 300 seconds stays 300.
TEST_F(VoipPackages, RangeEdgesAreSent)
{
    struct Case {
        int style, duration, jitter, seconds;
    } cases[] = {{1, 300, 40, 18000}, {0, 1, 500, 1}, {0, 300, 40, 300}, {1, 1, 500, 60}};
    int at = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(at);
        fillTest(eVoipClient, "10.1.1.1", 0, c.style, c.duration, c.jitter, 4588);
        m_engine->setCurrentMode(eVoipClient);
        ASSERT_EQ(0, m_engine->StartTest());
        EXPECT_EQ(c.seconds, slot(at).test_duration());
        EXPECT_EQ(c.jitter, slot(at).jitter_buffer_length());
        // Ends the run so that the next case starts from idle; the stop package takes the odd
        // slot.
        m_engine->StopTest();
        at += 2;
    }
}

// Takes both protocols through register, a refused second register and unregister. SIP uses
// commands 6 and 11, H.323 uses 18 and 17, and both carry the same settings block layout.
TEST_F(VoipPackages, RegisterCarriesThePhoneSettings)
{
    for (const int protocol : {0, 1}) {
        SCOPED_TRACE(protocol ? "H.323" : "SIP");
        fillPhone(protocol);
        // The SIP round fills slots 0 and 1, so the H.323 round starts at slot 2.
        const int at = protocol ? 2 : 0;
        ASSERT_EQ(0, m_engine->Register(1));
        std::vector<uint8_t> expected = head(protocol ? 18 : 6).le(248, 4, 2).bytes(252, phoneBlock(protocol)).get();
        const uint8_t address[4] = {192, 168, 1, 20};
        std::memcpy(&expected[1120], address, 4);
        std::memcpy(&expected[1124], "eth1", 4);
        EXPECT_EQ(-1, firstDifference(slot(at).wire, expected));
        EXPECT_TRUE(m_engine->isAbleVoIPUnregister());
        EXPECT_TRUE(m_engine->isAbleVoIPCall());
        EXPECT_EQ(-1, m_engine->Register(1)) << "registered already";
        // The refused second call must not have used the next slot, which the unregister package
        // is about to take.
        EXPECT_FALSE(slotReady(at + 1));
        m_engine->UnRegister();
        // Unregistering repeats the settings block but, unlike registering, is expected without
        // the address and interface name.
        EXPECT_EQ(-1, firstDifference(slot(at + 1).wire,
                                      head(protocol ? 17 : 11).le(248, 4, 2).bytes(252, phoneBlock(protocol)).get()));
        EXPECT_TRUE(m_engine->isAbleVoIPRegister());
    }
}

// Register(1) checks the settings first and posts one code: 39 with user and password both empty,
// 40 for the user alone, 41 for the password alone. Jitter switch 0 means a fixed length, which
// must lie in 40 to 500, else code 42.
TEST_F(VoipPackages, SipRegistrationChecksUserPasswordAndJitter)
{
    struct Case {
        const char *user, *password;
        int jitterSwitch, jitter, code;
    } cases[] = {
        {"", "", 1, 0, 39},         {"", "pw", 1, 0, 40},        {"alice", "", 1, 0, 41},
        {"alice", "pw", 0, 39, 42}, {"alice", "pw", 0, 501, 42},
    };
    fillPhone(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        phone().set_username(c.user);
        phone().set_password(c.password);
        phone().set_jitterswitch(c.jitterSwitch);
        phone().set_jitterbuffer(c.jitter);
        m_posted.clear();
        EXPECT_EQ(-1, m_engine->Register(1));
        EXPECT_EQ(std::vector<int>{c.code}, postedCodes());
        EXPECT_FALSE(slotReady(0));
    }
    // Confirmed by the user: sent as it is.
    phone().set_username("");
    phone().set_password("");
    // The last case left a fixed jitter of 501 in the record, so this also shows that Register(0)
    // passes over the range check.
    ASSERT_EQ(0, m_engine->Register(0));
    EXPECT_EQ(6, slot(0).cmd());
    EXPECT_EQ("", slot(0).voip_setup(0)->usr_name());
}

// The phone actions without a settings block put at most two argument bytes at 1120 and 1121,
// where the start and register packages hold the address.
TEST_F(VoipPackages, ShortPackagesCarryTheirArguments)
{
    fillPhone(1);
    phone().set_codec(0x102);  // the low byte is the codec sent
    ASSERT_EQ(0, m_engine->Register(1));
    m_engine->dialDTMF('5');
    m_engine->incomingCallAccept();
    m_engine->voipHeadTurnOn();
    m_engine->voipMOSOn();
    m_engine->voipMOSOff();
    m_engine->voipHeadTurnOff();
    // The rows follow the order of the calls above. The 2 in commands 14 and 15 is the low byte of
    // codec 0x102; the digit travels as its character code, 53 for '5'.
    struct Case {
        int cmd, arg0, arg1;
    } cases[] = {{10, '5', 0}, {12, 1, 0}, {14, 1, 2}, {25, 1, 0}, {26, 1, 0}, {15, 1, 2}};
    // Slot 0 holds the register package.
    int at = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        EXPECT_EQ(-1, firstDifference(slot(at).wire, head(c.cmd).le(1120, 1, c.arg0).le(1121, 1, c.arg1).get()));
        ++at;
    }
}

// Slots run register 0, call 1, MOS on 2, MOS off 3, hang up 4. The refused call and the refused
// hang-up take none, which is why the last package is looked for in slot 4.
TEST_F(VoipPackages, CallAndHangUpFollowTheMosMeasurement)
{
    fillPhone(0);
    m_engine->voipCall();
    EXPECT_FALSE(slotReady(0)) << "no call before the registration";
    ASSERT_EQ(0, m_engine->Register(1));
    m_engine->voipCall();
    EXPECT_EQ(7, slot(1).cmd());
    EXPECT_EQ(-1, firstDifference(slot(1).wire, head(7).le(248, 4, 2).bytes(252, phoneBlock(0)).get()));
    EXPECT_TRUE(m_engine->isAbleVoIPHangup());
    m_engine->voipMOSOn();
    EXPECT_TRUE(m_engine->isAbleVoIPMOSOff());
    // Clears the messages of the steps before, so that 33 must come from the refused hang-up.
    m_posted.clear();
    m_engine->voipHangup();
    EXPECT_EQ(std::vector<int>{33}, postedCodes());
    EXPECT_FALSE(slotReady(3)) << "nothing sent while MOS is on";
    m_engine->voipMOSOff();
    m_engine->voipHangup();
    EXPECT_EQ(8, slot(4).cmd());
    EXPECT_TRUE(m_engine->isAbleVoIPCall());
}

// Works without a registration. Turning the headset on and changing the codec only post 34 and 38;
// turning it off posts 35 and also sends command 15. Finding that command in slot 0 proves that
// the codec change sent nothing.
TEST_F(VoipPackages, HeadsetAndCodecActionsPostTheirCodes)
{
    m_engine->turnOnHeadset();
    EXPECT_FALSE(slotReady(0));
    m_engine->changeCodec();
    m_engine->turnOffHeadset();
    EXPECT_EQ(15, slot(0).cmd());
    EXPECT_EQ((std::vector<int>{34, 38, 35}), postedCodes());
}

}  // namespace
