// The result manager: units and events of a test, the reports formatted
// into the mode's result record, the partner client's PESQ scores, the
// closing units, the full unit array and event list, and the phone's texts.
#include "platform-ui/voip/tests/support/VoipTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

namespace {

using voiptest::phoneUnit;
using voiptest::statusUnit;
using voiptest::VoipFixture;

// Report offsets within a unit (the report starts at unit byte 12).
void le(stVoipRetUnit& u, int reportOffset, int width, uint32_t v)
{
    // Writes the low byte first whatever the byte order of the host: 1050 is 0x041A and is stored
    // as 1A 04.
    for (int i = 0; i < width; ++i)
        u.wire[12 + reportOffset + i] = static_cast<uint8_t>(v >> (8 * i));
}

// A report of known values: MOS-LQ up 4.10 (1050/256), down 3.95 (1011/256).
stVoipRetUnit reportUnit(int status, int duration = 60, int codec = 0, uint16_t downMos = 1011)
{
    // The values differ from field to field, so that a text taken from the wrong offset shows in
    // the tests.
    stVoipRetUnit u = statusUnit(status);
    le(u, 0, 1, 80);
    le(u, 1, 1, 78);
    // The MOS words are in steps of 1/256: 1050 is shown as 4.10 and 1024 as 4.00.
    le(u, 4, 2, 1050);
    le(u, 6, 2, 1024);
    le(u, 12, 1, 81);
    le(u, 13, 1, 79);
    // Delays are in thousandths of a millisecond: 2500 is shown as 2.5000 ms and 9000 as 9.0000
    // ms.
    le(u, 108, 4, 2500);
    le(u, 112, 4, 9000);
    le(u, 184, 1, 77);
    le(u, 185, 1, 76);
    // The first word of the downstream block. With 0xFFFF here the whole block counts as missing.
    le(u, 188, 2, downMos);
    le(u, 190, 2, 998);
    le(u, 212, 1, 75);
    // Loss figures are in steps of 1/256 like the MOS words: 512 gives 2.00, the 128 below 0.50,
    // and the 256 at offset 244 a loss of 1 %.
    le(u, 216, 2, 512);
    le(u, 224, 4, 3);
    le(u, 228, 1, 74);
    le(u, 232, 2, 128);
    le(u, 240, 4, 12);
    le(u, 244, 2, 256);
    // 30 packets lost and the 6 discarded below are turned into rates by the duration: over 60
    // seconds they give 0.50 and 0.10 pk/s.
    le(u, 276, 4, 30);
    le(u, 280, 4, 6);
    le(u, 304, 4, 2);
    // The downstream counts, received, lost and discarded, which are shown as they are and need no
    // duration.
    le(u, 376, 4, 2970);
    le(u, 380, 4, 31);
    le(u, 384, 4, 7);
    le(u, 392, 2, 1500);
    le(u, 396, 2, 4200);
    // The cast keeps the bits of a negative duration, so -5 is read back as -5.
    le(u, 436, 4, static_cast<uint32_t>(duration));
    le(u, 440, 4, static_cast<uint32_t>(codec));
    return u;
}

// Formats the expected value with printf's own rounding, so that the tests need not spell out
// rounded digits.
std::string f(const char* format, double v)
{
    char text[32];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// Feeds units to the result manager directly, past the engine's parser, so neither the engine's
// test state nor the posts to the tab play a part.
class VoipResults : public VoipFixture {
protected:
    void SetUp() override
    {
        VoipFixture::SetUp();
        makeEngine();
        m_manager = m_engine->getResult();
    }
    // The mode comes first, since the result record that is filled is that of the current mode.
    // Called again, it begins a new test whose units and events are counted from zero.
    void begin(int mode)
    {
        m_engine->setCurrentMode(mode);
        m_manager->createMeasureResult();
        m_manager->startVoipTest();
    }
    void add(const stVoipRetUnit& u) { m_manager->AddOneResultDataUnit(u.wire, 584); }
    std::vector<int> events()
    {
        std::vector<int> codes;
        stIPC_VOIP_Event e;
        // The call returns 0 while the index names an event, so the first other value ends the
        // list.
        for (int i = 0; m_manager->getEventResultUnit(i, &e) == 0; ++i)
            codes.push_back(e.status());
        return codes;
    }
    CVoipResultManager* m_manager = nullptr;
};

TEST_F(VoipResults, ACheckTestStoresEachUnitAndEachChangeAsAnEvent)
{
    begin(eVoipCheck);
    // Six units but four events: the second 0 and the second 3 repeat the status before them. The
    // first 0 counts as a change although no status came before it.
    for (int status : {0, 0, 2, 3, 3, 5})
        add(statusUnit(status));
    EXPECT_EQ(6, m_manager->getUnitCount());
    EXPECT_EQ(5, m_manager->getLastResultStatus());
    EXPECT_EQ((std::vector<int>{0, 2, 3, 5}), events());
    EXPECT_EQ(4, m_manager->getEventCount());
    const char* const texts[] = {"Connecting to Server...", "Server Pass", "File - Upstream", "Rx Results"};
    const std::vector<int> codes = events();
    for (size_t i = 0; i < codes.size(); ++i)
        EXPECT_STREQ(texts[i], CVoipResultManager::getStatusMeans(eVoipEventText, codes[i]));
}

TEST_F(VoipResults, StatusTextsByKindAndMode)
{
    // Code 6 shows the influence of the mode, "Downstream" or "Loop". Codes and kinds outside the
    // tables, negative ones included, give an empty text and not a null pointer, so callers can
    // print the result unchecked.
    struct Case {
        int mode, kind, code;
        const char* text;
    } cases[] = {
        {eVoipClient, 0, 6, "Rx Voice Stream - Downstream"},
        {eVoipHadrel, 1, 6, "Rx Voice Stream - Loop"},
        {eVoipClient, 1, 6, "Rx Voice Stream - Downstream"},
        {eVoipClient, 2, 6, "Test In Progress"},
        {eVoipClient, 2, 0, ""},
        {eVoipClient, 2, 15, "Probing Dest. IP"},
        {eVoipClient, 3, 6, "File - Downstream"},
        {eVoipHadrel, 3, 6, "File - Loop"},
        {eVoipCheck, 3, 12, "Test Aborted"},
        {eVoipClient, 3, 12, "Aborted by User"},
        {eVoipClient, 3, 13, "Test Complete"},
        {eVoipClient, 0, 13, "VOIP Test Complete"},
        {eVoipClient, 3, 1, "Wait for Client"},
        {eVoipClient, 0, 15, "Server Busy"},
        {eVoipClient, 3, 15, ""},
        {eVoipClient, 0, 16, ""},
        {eVoipClient, 0, -1, ""},
        {eVoipClient, 0, 1000, ""},
        {eVoipClient, 4, 0, ""},
        {eVoipClient, -1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.kind) + " " + std::to_string(c.code));
        // getStatusMeans is static and is given no mode, so the mode has to be set here before the
        // call.
        m_engine->setCurrentMode(c.mode);
        EXPECT_STREQ(c.text, CVoipResultManager::getStatusMeans(c.kind, c.code));
    }
}

TEST_F(VoipResults, AClientTestFormatsUpstreamThenDownstream)
{
    begin(eVoipClient);
    // Status 5 brings the upstream half. The packet counts for that direction are not measured and
    // are shown as "N/A", which is not the same as the empty text of a field not yet filled.
    add(reportUnit(5));
    // A reference to the live record: after the second unit the same r shows the downstream
    // fields.
    const stIPC_VOIP_Result& r = result(eVoipClient);
    EXPECT_EQ(f("%0.2f", 1050 / 256.0), r.moslq_up());
    EXPECT_EQ(f("%0.2f", 1024 / 256.0), r.moscq_up());
    EXPECT_EQ("80", r.rlq_up());
    EXPECT_EQ("78", r.rcq_up());
    EXPECT_EQ("81", r.burst_up());
    EXPECT_EQ("79", r.gap_up());
    EXPECT_EQ(f("%0.2f", 1011 / 256.0), r.moslq_dn());
    EXPECT_EQ("N/A", r.pck_rec_up());
    EXPECT_EQ("N/A", r.pck_loscount_up());
    EXPECT_EQ("N/A", r.pck_discount_up());
    EXPECT_EQ(f("%.2f pk/s", 30 / 60.0), r.pck_los_up());
    EXPECT_EQ(f("%.2f pk/s", 6 / 60.0), r.pck_dis_up());
    EXPECT_EQ(f("%.2f", 512 / 256.0), r.burst_los_up());
    EXPECT_EQ("3", r.burst_len_up());
    EXPECT_EQ(f("%.2f", 128 / 256.0), r.gap_los_up());
    EXPECT_EQ("12", r.gap_len_up());
    EXPECT_EQ("0", r.oos_pck_up());
    EXPECT_EQ("2", r.dup_pck_up());
    EXPECT_EQ(f("%0.4f ms", 1.5), r.ppdc_jit_up());
    EXPECT_EQ(f("%0.4f ms", 4.2), r.madv_jit_up());
    EXPECT_EQ(f("%0.4f ms", 2.5), r.avg_pdv_up());
    EXPECT_EQ(f("%0.4f ms", 9.0), r.max_pdv_up());
    EXPECT_EQ("", r.pck_rec_dn()) << "downstream packets come with status 7";

    stVoipRetUnit down = reportUnit(7);
    le(down, 0, 1, 11);  // upstream quality stays from status 5
    le(down, 376, 4, 2990);
    add(down);
    EXPECT_EQ("80", r.rlq_up());
    EXPECT_EQ("2990", r.pck_rec_dn());
    EXPECT_EQ("31", r.pck_loscount_dn());
    EXPECT_EQ("7", r.pck_discount_dn());
    EXPECT_EQ("N/A", r.pck_rec_up());
    // The loss of 256/256 is 1 %, so 64 kbits/s become 63.36, shown as 63.4. The sum is done in
    // float to round the way the shown text does.
    EXPECT_EQ(f("%.1f kbits/s", 64.0f * (256 / 256.0f / -100.0f + 1.0f)), r.data_thr_dn());
    EXPECT_EQ("", r.pck_rec()) << "no check fields";
}

TEST_F(VoipResults, AMissingDownstreamBlockLeavesItsFields)
{
    begin(eVoipCheck);
    stIPC_VOIP_Result& r = result(eVoipCheck);
    // A marker in the fields that depend on the downstream block, to tell "left alone" from
    // "written as empty".
    r.set_moslq_dn("keep");
    r.set_data_thr("keep");
    r.set_pck_rec("keep");
    r.set_moslq("keep");
    // 0xFFFF stands for a missing block. If it were formatted like a score it would show as
    // 256.00.
    add(reportUnit(5, 60, 0, 0xFFFF));
    EXPECT_EQ(f("%0.2f", 1050 / 256.0), r.moslq_up());
    for (const std::string& field : {r.moslq_dn(), r.data_thr(), r.pck_rec(), r.moslq()})
        EXPECT_EQ("keep", field);
}

TEST_F(VoipResults, TheThroughputFollowsTheCodecAndTheLoss)
{
    struct Case {
        int codec;
        const char* text;
    } cases[] = {{0, "57.6 kbits/s"}, {1, "57.6 kbits/s"}, {2, "5.7 kbits/s"}, {3, "7.2 kbits/s"}, {9, "57.6 kbits/s"}};
    // With a loss of 10 % the 64 kbits/s of codec 0 become 57.6. Codec 9 is unknown and is treated
    // like codec 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codec);
        begin(eVoipCheck);
        stVoipRetUnit u = reportUnit(5, 60, c.codec);
        // 2560/256 is 10, a loss in percent.
        le(u, 244, 2, 2560);  // 10 %
        add(u);
        EXPECT_EQ(c.text, result(eVoipCheck).data_thr());
        EXPECT_EQ("N/A", result(eVoipCheck).data_rel());
    }
}

TEST_F(VoipResults, ADurationOfZeroOrLessGivesNoRates)
{
    // The rates divide by the duration, so zero or less must give "N/A" instead of an infinite or
    // negative rate. The plain count below needs no duration and is still shown.
    for (int duration : {0, -5}) {
        SCOPED_TRACE(duration);
        begin(eVoipCheck);
        add(reportUnit(5, duration));
        EXPECT_EQ("N/A", result(eVoipCheck).pck_los());
        EXPECT_EQ("N/A", result(eVoipCheck).pck_dis());
        EXPECT_EQ("2970", result(eVoipCheck).pck_rec());
    }
}

TEST_F(VoipResults, ThePartnerClientShowsItsPesqScores)
{
    begin(eVoipHadrel);
    // The scores are in thousandths, the conversational one at offset 100 and the listening one at
    // 104. They take the place of the MOS words, so 3.904 is shown and not 4.10.
    stVoipRetUnit up = reportUnit(5);
    le(up, 100, 4, 3812);
    le(up, 104, 4, 3904);
    add(up);
    const stIPC_VOIP_Result& r = result(eVoipHadrel);
    EXPECT_EQ("3.904", r.moslq_up());
    EXPECT_EQ("3.812", r.moscq_up());
    stVoipRetUnit loop = reportUnit(7);
    // For status 7 the scores are at 108 and 112, where reportUnit has put its delays of 2500 and
    // 9000. They must be replaced, or the delays would be read as scores.
    le(loop, 108, 4, 3655);
    le(loop, 112, 4, 3721);
    add(loop);
    EXPECT_EQ("3.904", r.moslq_up()) << "the upstream words stay merged";
    EXPECT_EQ("3.721", r.moslq_dn());
    EXPECT_EQ("3.655", r.moscq_dn());
    EXPECT_EQ((std::vector<int>{5, 7}), events());
}

TEST_F(VoipResults, NothingIsStoredAfterAUserStop)
{
    begin(eVoipClient);
    add(statusUnit(3));
    // The stop adds a closing unit with status 12, so one unit fed in makes two.
    m_manager->stopVoipTest();
    EXPECT_EQ(12, m_manager->getLastResultStatus());
    EXPECT_EQ(2, m_manager->getUnitCount());
    // A late report is neither counted nor formatted: the upstream MOS stays empty.
    add(reportUnit(5));
    EXPECT_EQ(2, m_manager->getUnitCount());
    EXPECT_EQ("", result(eVoipClient).moslq_up());

    // The server's closing unit carries status 1 instead of 12, and the unit that comes after the
    // stop must not replace it.
    begin(eVoipServer);
    add(statusUnit(2));
    m_manager->stopVoipTest();
    add(statusUnit(5));
    EXPECT_EQ(2, m_manager->getUnitCount());
    EXPECT_EQ(1, m_manager->getLastResultStatus()) << "the server waits for a client again";
}

TEST_F(VoipResults, TheEventListKeepsTheNewest40)
{
    for (int mode : {eVoipServer, eVoipClient}) {
        SCOPED_TRACE(mode);
        begin(mode);
        // 41 different codes make 41 events for a list of 40. Code 100 drops out, and 101 to 140
        // stay in order.
        for (int i = 0; i < 41; ++i)
            add(statusUnit(100 + i));
        const std::vector<int> codes = events();
        ASSERT_EQ(40u, codes.size());
        EXPECT_EQ(101, codes.front());
        EXPECT_EQ(140, codes.back());
    }
}

TEST_F(VoipResults, AFullUnitArrayKeepsTheNewestStatusLast)
{
    begin(eVoipCheck);
    // Fills the array to its last place, with a status that changes from unit to unit.
    for (int i = 0; i < 1024; ++i)
        add(statusUnit(i % 2 ? 3 : 6));
    EXPECT_EQ(1024, m_manager->getUnitCount());
    // The 1025th unit takes over the last place: the count stays at 1024 while the last status
    // becomes 4.
    add(statusUnit(4));
    EXPECT_EQ(1024, m_manager->getUnitCount());
    EXPECT_EQ(4, m_manager->getLastResultStatus());
    // The closing status must find room as well, or a long test would seem not to have ended.
    m_manager->completeVoipTest(13);
    EXPECT_EQ(13, m_manager->getLastResultStatus());
}

TEST_F(VoipResults, UnitsBeforeAStartOrShortAreIgnored)
{
    // The mode alone does not start a test, so this unit is dropped.
    m_engine->setCurrentMode(eVoipCheck);
    add(statusUnit(3));
    EXPECT_EQ(0, m_manager->getUnitCount());
    m_manager->createMeasureResult();
    const stVoipRetUnit u = statusUnit(3);
    // One byte short, then no data: both are refused before anything is counted.
    m_manager->AddOneResultDataUnit(u.wire, 583);
    m_manager->AddOneResultDataUnit(nullptr, 584);
    EXPECT_EQ(0, m_manager->getUnitCount());
    EXPECT_EQ(0, m_manager->getLastResultStatus());
}

TEST_F(VoipResults, ThePhoneStatesAndTheirTexts)
{
    begin(eVoipIpPhone);
    // The fixed word with its space and no text behind it, as no registration state has come yet.
    EXPECT_EQ("Registration ", m_manager->getIpPhoneRegisterStatusStr());
    add(phoneUnit(2, 2, 0, "200 OK"));
    EXPECT_EQ("Registration Online", m_manager->getIpPhoneRegisterStatusStr());
    EXPECT_EQ("Status No active call(200 OK)", m_manager->getIpPhoneCallStatusStr());
    add(phoneUnit(3, 2, 3, "486 Busy Here"));
    EXPECT_EQ("Status Called number busy(486 Busy Here)", m_manager->getIpPhoneCallStatusStr());
    // Without a message the brackets are left out too.
    add(phoneUnit(3, 2, 3));
    EXPECT_EQ("Status Called number busy", m_manager->getIpPhoneCallStatusStr());
    // The text is cut at 49 characters. "Status Called number busy(" takes 26 of them, so 23 of
    // the message remain and the closing bracket is lost.
    add(phoneUnit(3, 2, 3, "480 Temporarily Unavailable, try again later"));
    const std::string cut = m_manager->getIpPhoneCallStatusStr();
    EXPECT_EQ(49u, cut.size());
    EXPECT_EQ("Status Called number busy(480 Temporarily Unavail", cut);
    // A state beyond the table has no text, and its message is left out as well.
    add(phoneUnit(3, 2, 9));
    EXPECT_EQ("Status ", m_manager->getIpPhoneCallStatusStr()) << "outside the table";
    // The number 6 is kept although it has no text, so the state and the shown string have to be
    // checked apart.
    add(phoneUnit(5, 6, 0));
    EXPECT_EQ("Registration ", m_manager->getIpPhoneRegisterStatusStr());
    EXPECT_EQ(6, m_manager->getIpPhoneRegisterStatus());
    // A stop sets the registration state back to 0. The phone units before it made no events.
    m_manager->stopVoipTest();
    EXPECT_EQ(0, m_manager->getIpPhoneRegisterStatus());
    EXPECT_EQ(0, m_manager->getEventCount()) << "no events in the phone mode";
}

TEST_F(VoipResults, UnterminatedTextsAreReadWithinTheirFields)
{
    begin(eVoipIpPhone);
    stVoipRetUnit u = phoneUnit(3, 2, 0);
    // A message of 52 bytes without its zero, and the call state field after it.
    std::memset(u.wire + 524, 'x', 52);
    add(u);
    const std::string text = m_manager->getIpPhoneCallStatusStr();
    // The 22 characters up to the bracket leave room for 27 of the 52 within the limit of 49.
    EXPECT_EQ("Status No active call(" + std::string(27, 'x'), text);
    EXPECT_EQ(0, m_manager->getIpPhoneCallStatus()) << "the state beside the text is its own";
}

TEST_F(VoipResults, AMalformedPhoneUnitChangesOnlyWhatItNames)
{
    begin(eVoipIpPhone);
    add(phoneUnit(2, 2, 0, "200 OK"));
    // Types on both sides of the known range 1 to 7, and the largest int. The unit also carries
    // states 4 and 7 and a text, none of which may reach the stored states.
    for (int type : {-1, 0, 8, 0x7FFFFFFF}) {
        SCOPED_TRACE(type);
        add(phoneUnit(type, 4, 7, "junk"));
        EXPECT_EQ(2, m_manager->getIpPhoneRegisterStatus());
        EXPECT_EQ("Status No active call(200 OK)", m_manager->getIpPhoneCallStatusStr());
    }
}

TEST_F(VoipResults, AVoiceReportFillsThePhoneRecord)
{
    begin(eVoipIpPhone);
    stVoipRetUnit u = reportUnit(0);
    // In the phone mode type 1 is a voice report. It is formatted into the record although its
    // status is 0.
    u.set_type(1);
    add(u);
    // The store buffer comes as an untyped pointer, so this cast is right for the phone's result
    // object alone. The reference stays on the live record, which is how the clearing below is
    // seen.
    const auto& phoneResult = *static_cast<stIPC_VOIP_PhoneResult*>(m_voip->getResultOBJ_ipphone()->getStoreBuffPtr());
    EXPECT_EQ(f("%0.2f", 1011 / 256.0), phoneResult.result(0)->moslq_dn());
    // The downstream MOS fills the general field too, as the phone measures what it receives.
    EXPECT_EQ(f("%0.2f", 1011 / 256.0), phoneResult.result(0)->moslq());
    EXPECT_EQ("2970", phoneResult.result(0)->pck_rec());
    m_manager->ClearIPPhoneMosResult();
    EXPECT_EQ("", phoneResult.result(0)->moslq_dn());
}

}  // namespace
