// What the engine makes of each unit: the statuses that end a test in each
// mode, the phone's call and MOS states by unit type with the codes posted
// to the tab, and the MOS measurement switched off when the call is gone.
#include "platform-ui/voip/tests/support/VoipTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using voiptest::phoneUnit;
using voiptest::statusUnit;
using voiptest::VoipFixture;

// Gives three modes the server address, duration and jitter of a test. The server mode gets none,
// and StartTest succeeds there all the same. The parser is called on the test's own thread, so
// results can be checked at once, without waiting.
class VoipStates : public VoipFixture {
protected:
    void SetUp() override
    {
        VoipFixture::SetUp();
        makeEngine();
        for (int mode : {eVoipClient, eVoipCheck, eVoipHadrel}) {
            setup(mode).set_serveraddr("10.1.1.1");
            setup(mode).set_duration(10);
            setup(mode).set_jitter(100);
        }
    }
    // The return value is the number of bytes used: 584 for a whole unit, 0 for one that was not
    // parsed.
    int parse(const stVoipRetUnit& u) { return m_engine->ParsePackage(u.wire, 584); }
};

TEST_F(VoipStates, EndingStatusesEndATestButNotTheServer)
{
    // The closing codes are 10, 12, 13 and 15. Codes 11 and 14 lie between them and must not end a
    // test, so a check by range would fail here.
    struct Case {
        int status;
        bool ends;
    } cases[] = {{10, true}, {11, false}, {12, true}, {13, true}, {14, false}, {15, true}, {5, false}};
    for (int mode : {eVoipClient, eVoipCheck, eVoipHadrel, eVoipServer})
        for (const Case& c : cases) {
            // Names mode and status in one number, the status in the last two digits.
            SCOPED_TRACE(mode * 100 + c.status);
            m_engine->setCurrentMode(mode);
            ASSERT_EQ(0, m_engine->StartTest());
            // g_engineCmdIndex is the next slot to write, so the command just sent is one before
            // it, and before slot 0 comes slot 29. The 28 rounds can send more than 30 commands;
            // if the slots were not freed, a later StartTest would be refused.
            take(g_engineCmdIndex == 0 ? 29 : g_engineCmdIndex - 1);
            EXPECT_EQ(584, parse(statusUnit(c.status)));
            // The server stays in its test whatever the status, as it goes on waiting for the next
            // client.
            const bool ends = c.ends && mode != eVoipServer;
            EXPECT_EQ(ends ? 0 : 1, m_engine->isTesting());
            EXPECT_EQ(ends, m_engine->isAbleStartTest());
            if (ends) {
                EXPECT_EQ(c.status, m_engine->getResult()->getLastResultStatus()) << "the closing unit";
            }
            // Brings the rounds whose status ended nothing back to a stopped engine, so that the
            // next StartTest is accepted.
            m_engine->StopTest();
            take(g_engineCmdIndex == 0 ? 29 : g_engineCmdIndex - 1);
        }
}

TEST_F(VoipStates, UnitsAfterAStopLeaveTheTestStopped)
{
    m_engine->setCurrentMode(eVoipClient);
    ASSERT_EQ(0, m_engine->StartTest());
    m_engine->StopTest();
    // Counted after the stop, because StopTest adds a closing unit of its own.
    const int units = m_engine->getResult()->getUnitCount();
    // The late unit is still used up, 584 bytes, though nothing of it is stored. A return of 0
    // would mean that it was not parsed.
    EXPECT_EQ(584, parse(statusUnit(13)));
    EXPECT_FALSE(m_engine->isTesting());
    EXPECT_EQ(units, m_engine->getResult()->getUnitCount()) << "no closing unit twice";
}

TEST_F(VoipStates, ShortOrMissingUnitsAreNotParsed)
{
    const stVoipRetUnit u = statusUnit(13);
    // One byte short of a unit, then no unit at all: neither is parsed and neither is reported to
    // the tab.
    EXPECT_EQ(0, m_engine->ParsePackage(u.wire, 583));
    EXPECT_EQ(0, m_engine->ParsePackage(nullptr, 584));
    EXPECT_EQ(0, m_reports);
    EXPECT_EQ(584, parse(u));
    EXPECT_EQ(1, m_reports) << "the tab hears of each unit";
}

TEST_F(VoipStates, PhoneUnitsMoveTheCallAndMosStates)
{
    phone().set_autoanswer(1);  // "Off": the tab is asked
    // Each case registers (call state 1, MOS 0), accepts a call when callUp
    // (call state 2), then parses its units.
    struct Case {
        const char* what;
        bool callUp;
        // phoneUnit takes the unit type, the registration state and the call state: (3, 2, 6) is a
        // call unit of a registered phone whose call is connected.
        std::vector<stVoipRetUnit> units;
        // Expected at the end of the case. For "connected" the accepted call gives 2, the
        // registration unit leaves it, and call state 6 then sets MOS to 1.
        int call, mos;
        // Codes posted to the tab, in order. An empty list means that the tab must not be asked.
        std::vector<int> posted;
    } cases[] = {
        {"online after an unregistration", false, {phoneUnit(5, 0, 0), phoneUnit(2, 2, 0)}, 1, 0, {}},
        {"unregistration finished", false, {phoneUnit(5, 0, 0)}, 0, 0, {}},
        {"unregistration with a call left", false, {phoneUnit(5, 0, 6)}, 1, 0, {}},
        {"online while a call is up", true, {phoneUnit(2, 2, 0)}, 2, 0, {}},
        {"no active call", true, {phoneUnit(3, 2, 0)}, 1, 0, {}},
        {"call refused", true, {phoneUnit(3, 2, 4)}, 1, 0, {}},
        {"call disconnected", true, {phoneUnit(3, 2, 8)}, 1, 0, {}},
        {"ringing", true, {phoneUnit(3, 2, 2)}, 2, 0, {}},
        {"connected", true, {phoneUnit(2, 2, 0), phoneUnit(3, 2, 6)}, 2, 1, {}},
        {"voice report, connected", true, {phoneUnit(2, 2, 0), phoneUnit(3, 2, 6), phoneUnit(1, 0, 0)}, 2, 1, {}},
        {"voice report, no call", false, {phoneUnit(1, 0, 0)}, 1, 0, {}},
        {"incoming call", false, {phoneUnit(4, 0, 0)}, 1, 0, {31}},
        {"head-set on", false, {phoneUnit(6, 0, 0)}, 1, 0, {36}},
        {"head-set failed", false, {phoneUnit(7, 0, 0)}, 1, 0, {37}},
        {"type 0 and 8", false, {phoneUnit(0, 0, 0), phoneUnit(8, 0, 0)}, 1, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new engine for each case, so that no call or MOS state is carried over from the case
        // before.
        makeEngine().setCurrentMode(eVoipIpPhone);
        ASSERT_EQ(0, m_engine->Register(0));
        if (c.callUp)
            m_engine->incomingCallAccept();
        for (const stVoipRetUnit& u : c.units)
            EXPECT_EQ(584, parse(u));
        EXPECT_EQ(c.call, m_engine->getCallState());
        EXPECT_EQ(c.mos, m_engine->getMosState());
        EXPECT_EQ(c.posted, postedCodes());
        // The list belongs to the fixture and outlives the engine, so the codes of one case would
        // be counted in the next.
        m_posted.clear();
    }
}

TEST_F(VoipStates, TheCallerIsKeptForTheTab)
{
    phone().set_autoanswer(1);
    m_engine->setCurrentMode(eVoipIpPhone);
    stVoipRetUnit u = phoneUnit(4, 0, 0);
    // The field has 52 bytes: 51 characters and the closing zero. The "!" added below is the 52nd
    // character and must be cut off.
    const std::string caller(51, 'c');
    u.set_incoming_call((caller + "!").c_str());
    parse(u);
    EXPECT_EQ(std::vector<int>{31}, postedCodes());
    EXPECT_EQ(caller, m_engine->getIncomingCaller()) << "51 characters, within the field";
    // The unit itself carries call state 0. The 5 comes from its type, 4, an incoming call.
    EXPECT_EQ(5, m_engine->getResult()->getIpPhoneCallStatus());

    phone().set_autoanswer(0);  // "On": the daemon answers
    // Clears the 31 from above, so that an empty list proves that this unit posted nothing.
    m_posted.clear();
    parse(u);
    EXPECT_EQ(std::vector<int>{}, postedCodes());
}

TEST_F(VoipStates, AnUnterminatedCallerIsCutInItsField)
{
    phone().set_autoanswer(1);
    m_engine->setCurrentMode(eVoipIpPhone);
    stVoipRetUnit u = phoneUnit(4, 0, 0);
    // The caller's field runs from byte 472 to 523 and the message starts at 524. A reader that
    // looked for a zero would run on and append "after".
    std::memset(u.wire + 472, 'c', 52);  // no zero, the message follows
    u.set_szMsg("after");
    parse(u);
    EXPECT_EQ(std::string(51, 'c'), m_engine->getIncomingCaller());
}

TEST_F(VoipStates, TraceClearEmptiesEveryTraceSlot)
{
    for (int i = 0; i < 30; ++i) {
        uint8_t* slot = g_traceMsg + i * VOIP_TRACE_SLOT_SIZE;
        // Fills all behind the 4 bytes of the ready word, which is set apart below.
        std::memset(slot + 4, 'h', VOIP_TRACE_SLOT_SIZE - 4);
        voipSetSlotReady(slot, 1);
    }
    m_engine->voipTraceClear();
    EXPECT_TRUE(m_engine->isAbleVoIPTraceClear());
    // Goes over the ring byte by byte, ready words included, so a clear that stopped at the first
    // zero of a text would be found.
    for (int i = 0; i < 30 * VOIP_TRACE_SLOT_SIZE; ++i)
        ASSERT_EQ(0, g_traceMsg[i]) << i;
}

TEST_F(VoipStates, TheMosMeasurementGoesOffWithTheCall)
{
    m_engine->setCurrentMode(eVoipIpPhone);
    phone().set_username("alice");
    phone().set_password("pw");
    phone().set_jitterswitch(1);
    // Takes command slot 0, and voipCall takes slot 1. That is why the measurement's commands are
    // looked for in slots 2 and 3.
    ASSERT_EQ(0, m_engine->Register(1));
    parse(phoneUnit(2, 2, 0));
    m_engine->voipCall();
    parse(phoneUnit(3, 2, 6));
    EXPECT_TRUE(m_engine->isAbleVoIPMOSOn());
    m_engine->voipMOSOn();
    EXPECT_EQ(25, slot(2).cmd());
    EXPECT_TRUE(m_engine->isAbleVoIPMOSOff());
    // Call state 8 is a disconnected call. The tab asks for nothing here, so command 26 can come
    // from the parser alone.
    parse(phoneUnit(3, 2, 8));
    EXPECT_EQ(26, slot(3).cmd()) << "sent by the parser";
    EXPECT_FALSE(m_engine->isAbleVoIPMOSOff());
    EXPECT_FALSE(m_engine->isAbleVoIPMOSOn());
    // A second unit without a call finds the measurement already off and must not use slot 4 for
    // another command.
    parse(phoneUnit(3, 2, 0));
    EXPECT_FALSE(slotReady(4)) << "sent once";
}

TEST_F(VoipStates, TheUnitTypeIsIgnoredInTheTestModes)
{
    m_engine->setCurrentMode(eVoipCheck);
    ASSERT_EQ(0, m_engine->StartTest());
    stVoipRetUnit u = statusUnit(3);
    // In the phone mode type 6 posts code 36 to the tab. In a check test the type must be passed
    // over while the status, 3, is still stored.
    u.set_type(6);
    parse(u);
    EXPECT_EQ(std::vector<int>{}, postedCodes());
    EXPECT_EQ(3, m_engine->getResult()->getLastResultStatus());
}

}  // namespace
