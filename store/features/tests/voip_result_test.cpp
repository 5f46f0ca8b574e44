// The VoIP results: their elements after the network context, the values
// and events a document gives back, what a damaged or older document still
// loads, the counts a record cannot push past the record, and the HTML
// report with its MOS/R, packet, event and trace tables.
#include "base/tests/support/BaseTestSupport.h"
#include "store/StoreBase64.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaVoipXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/PortFixture.h"
#include "store/features/tests/support/TextChecks.h"
#include "store/features/tests/support/VoipReports.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::htmlOf;
using featuretest::kManPort;
using featuretest::occurrences;
using featuretest::voipValue;
using R = stIPC_VOIP_Result;

// Tests get their objects from make() or the manager, fill the record through getStoreBuffPtr()
// and then save, load or print it. stored() gives the place of the saved file, for tests that read
// or plant it themselves.
class VoipResult : public featuretest::CPortFixture<kManPort> {
protected:
    // An empty name gives the type's folder with a closing slash, which the test of the gap uses
    // to create the folder and then append its file's name.
    std::string stored(const std::string& typeKey, const std::string& name) const
    {
        return at("home/kesta/kesta-rslt/manport/" + typeKey + "/" + name);
    }
};

// Fixes the stored form of a check result: 22 single values first, then a status and a time for
// each event. The order matters as much as the content, since the attributes are compared by
// position.
TEST_F(VoipResult, ACheckWithThreeEventsWritesThemAfterTheValuesAndReadsThemBack)
{
    auto check = make<CKestaResult_IpVoIP_Check>(12300);
    *static_cast<R*>(check->getStoreBuffPtr()) = featuretest::voipCheckReport(3);
    check->forceOBJValid(1);
    ASSERT_EQ(0, check->saveStore("three"));
    const std::string path = stored("ipvoip-check-result", "three");
    const std::vector<std::string> attrs = kestatest::attributes(path, "voip-check-result");
    // Three events of two attributes each follow the 22 values, 28 in all.
    ASSERT_EQ(22u + 6u, attrs.size());
    EXPECT_EQ("moslq=4.10", attrs[0]);
    EXPECT_EQ("max_pdv=2.00 ms", attrs[21]);
    // Attributes count from 1 and record entries from 0, so event_time3 is events(2) at 36000 + 2
    // * 60 = 36120.
    EXPECT_EQ((std::vector<std::string>{"event_status1=0", "event_time1=36000", "event_status2=2", "event_time2=36060",
                                        "event_status3=3", "event_time3=36120"}),
              std::vector<std::string>(attrs.begin() + 22, attrs.end()));

    // A second object does the load, so the values can come from the file alone and not from the
    // record that was saved.
    auto back = make<CKestaResult_IpVoIP_Check>(12300);
    ASSERT_EQ(0, back->loadStore("three"));
    const R& r = *static_cast<R*>(back->getStoreBuffPtr());
    EXPECT_EQ(3, r.event_num());
    EXPECT_EQ(36120, r.events(2)->time());
    EXPECT_EQ("4.10", r.moslq());
    EXPECT_EQ("64.00 kbits/s", r.data_thr());
}

// Sends each kind of result that stores values through a save and a load and compares it with a
// freshly filled record. The server result is not in the table because it writes no values of its
// own.
TEST_F(VoipResult, EachResultSavedAndLoadedGivesBackItsValues)
{
    struct SCase {
        int type;
        const char* element;
        std::function<void(void*)> fill;
    };
    // The fill functions take a plain pointer because the phone result has another record type
    // than the rest. The partner result 12304 uses the client's report, as it stores the up and
    // down values too.
    const SCase cases[] = {
        {12300, "voip-check-result", [](void* r) { *static_cast<R*>(r) = featuretest::voipCheckReport(5); }},
        {12301, "voip-client-result", [](void* r) { *static_cast<R*>(r) = featuretest::voipClientReport(4); }},
        {12304, "voip-hadrel-result", [](void* r) { *static_cast<R*>(r) = featuretest::voipClientReport(2); }},
        {12303, "voip-ipphone-result",
         [](void* r) { *static_cast<stIPC_VOIP_PhoneResult*>(r) = featuretest::voipIPPhoneReport(3); }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.element);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(kManPort, c.type));
        c.fill(obj->getStoreBuffPtr());
        obj->forceOBJValid(1);
        ASSERT_EQ(0, obj->saveStore("again"));
        std::unique_ptr<CStoreOBJ_base> back(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, back->loadStore("again"));
        // What the records hold that is stored: every value and event, and
        // the traces' texts; the head and the ring words are the tester's.
        std::unique_ptr<CStoreOBJ_base> expected(m_manager->allocStoreOBJ(kManPort, c.type));
        c.fill(expected->getStoreBuffPtr());
        // The phone record wraps a result record and adds traces, so it cannot go through the
        // field comparison below. Its traces are compared as text, and four down and single values
        // stand for the others.
        if (c.type == 12303) {
            auto* p = static_cast<stIPC_VOIP_PhoneResult*>(expected->getStoreBuffPtr());
            auto* got = static_cast<stIPC_VOIP_PhoneResult*>(back->getStoreBuffPtr());
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(p->traces(i)->header(), got->traces(i)->header());
                EXPECT_EQ(p->traces(i)->message(), got->traces(i)->message());
            }
            EXPECT_EQ(3, got->trace_num());
            const R& want = *p->result(0);
            const R& have = *got->result(0);
            for (uint32_t at : {R::moslq_dn_offset, R::gap_dn_offset, R::data_thr_offset, R::max_pdv_offset})
                EXPECT_EQ(voipValue(want, at), voipValue(have, at));
            continue;
        }
        const R& want = *static_cast<R*>(expected->getStoreBuffPtr());
        const R& have = *static_cast<R*>(back->getStoreBuffPtr());
        for (const record_field* f = R::fields(); f != R::fields() + R::fieldCount(); ++f) {
            // data_rel is a text field as well but not one of the 22 stored values. Without this
            // exception its name would make it a single value and the check case would compare it.
            if (f->kind != RECORD_TEXT || std::string(f->name) == "data_rel")
                continue;
            const std::string name = f->name;
            const std::string end = name.size() > 3 ? name.substr(name.size() - 3) : "";
            const bool single = end != "_up" && end != "_dn";
            // Compares just the fields the type stores. The check result keeps the single values,
            // so moslq_up is skipped for it; the client and partner results keep the two
            // directions, so moslq is skipped for them.
            if (c.type == 12300 ? !single : single)
                continue;
            EXPECT_EQ(voipValue(want, f->offset), voipValue(have, f->offset)) << f->name;
        }
        EXPECT_EQ(want.event_num(), have.event_num());
        for (int i = 0; i < want.event_num(); ++i) {
            EXPECT_EQ(want.events(i)->time(), have.events(i)->time());
            EXPECT_EQ(want.events(i)->status(), have.events(i)->status());
        }
    }
}

// The values are read in a fixed order and reading ends at the first missing attribute. With
// rlq_dn gone, the values up to rlq_up are kept and those from rcq_up on stay empty, yet loadStore
// still returns 0.
TEST_F(VoipResult, AClientElementWithAGapKeepsWhatCameBeforeAndStillLoads)
{
    const R full = featuretest::voipClientReport(0);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_voip_client_result_v1(doc.data(), &full));
    mxml_node_t* e = mxmlFindElement(doc.data(), doc.data(), "voip-client-result", nullptr, nullptr, MXML_DESCEND);
    mxmlElementDeleteAttr(e, "rlq_dn");
    const std::string dir = stored("ipvoip-client-result", "");
    std::filesystem::create_directories(dir);
    // The new document's root has no attributes, so the file gets a root written by hand with
    // port, type and version. The text taken from the element onward still ends with the closing
    // tag of the root.
    qotest::writeFile(dir + "gap",
                      "<?xml version=\"1.0\"?><data port=\"manport\" type=\"ipvoip-client-result\" "
                      "version=\"1.0\">" +
                          doc.text().substr(doc.text().find("<voip-client-result")),
                      0600);
    auto client = make<CKestaResult_IpVoIP_Client>(12301);
    ASSERT_EQ(0, client->loadStore("gap")) << "the document loads";
    const R& r = *static_cast<R*>(client->getStoreBuffPtr());
    EXPECT_EQ(voipValue(full, R::moslq_up_offset), r.moslq_up());
    EXPECT_EQ(voipValue(full, R::moscq_dn_offset), r.moscq_dn());
    EXPECT_EQ(voipValue(full, R::rlq_up_offset), r.rlq_up());
    EXPECT_EQ("", r.rlq_dn());
    EXPECT_EQ("", r.rcq_up());
    EXPECT_EQ("", r.max_pdv_dn());
    EXPECT_EQ(-1, mxml_load_voip_client_result_v1(doc.data(), nullptr));
}

// A count in the record is limited to the entries the record can hold, by the XML writer and the
// HTML writer alike: 45 events become 40, 45 traces become 30, and -1 becomes none. The counts 40
// and 0 check the limits themselves.
TEST_F(VoipResult, CountsBeyondTheRecordAreNeitherWrittenNorRead)
{
    struct SCase {
        int count;
        int written;
    };
    for (const SCase c : {SCase{45, 40}, SCase{-1, 0}, SCase{40, 40}, SCase{0, 0}}) {
        SCOPED_TRACE(c.count);
        // All 40 entries are filled before the count is changed, so that a writer that stops too
        // early or goes too far shows in the text.
        R r = featuretest::voipCheckReport(40);
        r.set_event_num(c.count);
        CNewDoc doc;
        ASSERT_EQ(0, mxml_save_voip_check_result_v1(doc.data(), &r));
        const std::string text = doc.text();
        // With nothing written this looks for "event_time0=", which must be missing because the
        // numbers start at 1.
        EXPECT_EQ(c.written > 0, text.find("event_time" + std::to_string(c.written) + "=") != std::string::npos);
        EXPECT_EQ(std::string::npos, text.find("event_time" + std::to_string(c.written + 1) + "="));
        EXPECT_EQ(static_cast<size_t>(c.written), occurrences(text, "event_status"));
        const std::string html = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_check(&r, f, "", 4); });
        // The 40 events run from 10:00:00 to 10:39:00, so each event's time cell starts with "10:"
        // and counting those cells counts the events.
        EXPECT_EQ(static_cast<size_t>(c.written), occurrences(html, "<td colspan=2>10:"));
    }
    for (const SCase c : {SCase{45, 30}, SCase{-1, 0}}) {
        SCOPED_TRACE(c.count);
        stIPC_VOIP_PhoneResult p = featuretest::voipIPPhoneReport(30);
        p.set_trace_num(c.count);
        CNewDoc doc;
        ASSERT_EQ(0, mxml_save_voip_ipphone_result_v1(doc.data(), &p));
        EXPECT_EQ(c.written > 0, doc.text().find("message" + std::to_string(c.written) + "=") != std::string::npos);
        EXPECT_EQ(std::string::npos, doc.text().find("message" + std::to_string(c.written + 1) + "="));
        const std::string html = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_ipphone(&p, f, "", 4); });
        // The HTML anchors count from 0 and the XML attributes from 1: the 30th trace is message30
        // in the document and trace_message29 in the report.
        EXPECT_EQ(c.written > 0, html.find("trace_message" + std::to_string(c.written - 1) + "\"") != html.npos);
        EXPECT_EQ(std::string::npos, html.find("trace_message" + std::to_string(c.written) + "\""));
    }
}

// Writes n numbered attribute pairs with the same value, as in event_status1="7" event_time1="7"
// event_status2="7" and so on. The value goes in unescaped, so it must not hold quotes or markup.
std::string many(const char* first, const char* second, int n, const std::string& value)
{
    std::string attrs;
    for (int i = 1; i <= n; ++i)
        attrs += " " + std::string(first) + std::to_string(i) + "=\"" + value + "\" " + second + std::to_string(i) +
                 "=\"" + value + "\"";
    return attrs;
}

// Gives each name the value "1". Each attribute starts with a space, so the result can directly
// follow an element's name or another list.
std::string values(const std::vector<const char*>& names)
{
    std::string attrs;
    for (const char* n : names)
        attrs += std::string(" ") + n + "=\"1\"";
    return attrs;
}

// The 22 single values of a check or phone element. The documents below carry the whole set, so
// that a missing value does not end the reading before the events or traces under test.
const std::vector<const char*> kSingle = {
    "moslq",   "moscq",        "rlq",      "rcq",          "burst",     "gap",       "data_thr", "pck_rec",
    "pck_los", "pck_loscount", "pck_dis",  "pck_discount", "burst_los", "burst_len", "gap_los",  "gap_len",
    "oos_pck", "dup_pck",      "ppdc_jit", "madv_jit",     "avg_pdv",   "max_pdv"};

// The reading side of the limits: a document may hold more than the record, and the surplus is
// ignored without failing the load. 41 events give 40 and 31 traces give 30.
TEST_F(VoipResult, ADocumentWithMoreEventsOrTracesReadsTheRecordsWorth)
{
    CDoc checkDoc("<data><voip-check-result" + values(kSingle) + many("event_status", "event_time", 41, "7") +
                  "/></data>");
    R r;
    ASSERT_EQ(0, mxml_load_voip_check_result_v1(checkDoc.data(), &r));
    EXPECT_EQ(40, r.event_num());
    CDoc phoneDoc("<data><voip-ipphone-result" + values(kSingle) + many("header", "message", 31, "SU5WSVRF") +
                  "/></data>");
    stIPC_VOIP_PhoneResult p;
    ASSERT_EQ(0, mxml_load_voip_ipphone_result_v1(phoneDoc.data(), &p));
    EXPECT_EQ(30, p.trace_num());
    // The last slot of the record, filled from message30. Trace texts are stored in base64, so the
    // attribute's value differs from the text read back.
    EXPECT_EQ("INVITE", p.traces(29)->message());
    CDoc gapDoc("<data><voip-check-result" + values(kSingle) +
                " event_status1=\"1\" event_time1=\"2\" event_status2=\"3\"" + "/></data>");
    ASSERT_EQ(0, mxml_load_voip_check_result_v1(gapDoc.data(), &r));
    // The same record held 40 events from the first load, so this also shows that a later load
    // replaces the count. The second event has a status but no time and is not counted.
    EXPECT_EQ(1, r.event_num()) << "the events end at the first one without its time";
}

// A field filled to its last byte has no terminating zero. The writer must therefore stop at the
// field's width, while the reader gives up the last character to keep a terminator.
TEST_F(VoipResult, FullTraceFieldsAreWrittenWholeAndReadBackWithinTheirFields)
{
    stIPC_VOIP_PhoneResult p = featuretest::voipIPPhoneReport(1);
    stIPC_VOIP_TraceMsg* t = p.traces(0);
    // memset fills the whole width, 80 bytes of header and 1200 of message, which leaves no zero
    // byte in either field.
    std::memset(t->data() + t->header_offset, 'h', t->header_width);
    std::memset(t->data() + t->message_offset, 'm', t->message_width);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_voip_ipphone_result_v1(doc.data(), &p));
    mxml_node_t* e = mxmlFindElement(doc.data(), doc.data(), "voip-ipphone-result", nullptr, nullptr, MXML_DESCEND);
    const std::string header = mxmlElementGetAttr(e, "header1");
    unsigned char decoded[2048];
    // The decoded length shows that the full width was written, not one byte less: 80 here and
    // 1200 for the message.
    EXPECT_EQ(80, base64_decode(reinterpret_cast<const unsigned char*>(header.data()), static_cast<int>(header.size()),
                                decoded, sizeof decoded));
    const std::string message = mxmlElementGetAttr(e, "message1");
    EXPECT_EQ(1200, base64_decode(reinterpret_cast<const unsigned char*>(message.data()),
                                  static_cast<int>(message.size()), decoded, sizeof decoded));
    stIPC_VOIP_PhoneResult back;
    ASSERT_EQ(0, mxml_load_voip_ipphone_result_v1(doc.data(), &back));
    // One character fewer than was stored, 79 of 80 and 1199 of 1200, because the last byte of the
    // field is the zero checked below.
    EXPECT_EQ(std::string(79, 'h'), back.traces(0)->header());
    EXPECT_EQ(std::string(1199, 'm'), back.traces(0)->message());
    EXPECT_EQ(0, back.traces(0)->data()[back.traces(0)->message_offset + 1199]);
}

// With no traces the element ends after its 22 values. The phone result takes its MOS/R values
// from the down fields but stores them under the plain names, so moslq is 4.20 and not the 4.10 of
// the single field.
TEST_F(VoipResult, AnIPPhoneResultWithoutTracesKeepsItsValues)
{
    auto phone = make<CKestaResult_IpVoIP_IPPhone>(12303);
    *static_cast<stIPC_VOIP_PhoneResult*>(phone->getStoreBuffPtr()) = featuretest::voipIPPhoneReport(0);
    phone->forceOBJValid(1);
    ASSERT_EQ(0, phone->saveStore("quiet"));
    const std::vector<std::string> attrs =
        kestatest::attributes(stored("ipvoip-ipphone-result", "quiet"), "voip-ipphone-result");
    EXPECT_EQ(22u, attrs.size());
    EXPECT_EQ("moslq=4.20", attrs[0]) << "the down value";
    auto back = make<CKestaResult_IpVoIP_IPPhone>(12303);
    ASSERT_EQ(0, back->loadStore("quiet"));
    const auto& r = *static_cast<stIPC_VOIP_PhoneResult*>(back->getStoreBuffPtr());
    EXPECT_EQ("4.20", r.result(0)->moslq_dn());
    EXPECT_EQ("94", r.result(0)->gap_dn());
    EXPECT_EQ(0, r.trace_num());
}

// Covers how an event's time and code are printed. The time is reduced to the time of day and the
// code is looked up in a table of names that differs between the client and the partner report.
TEST_F(VoipResult, EventsShowTheirTimeOfDayAndTheNameOfTheirMode)
{
    R r = featuretest::voipCheckReport(0);
    const int codes[] = {6, 15, 99, -3};
    for (int i = 0; i < 4; ++i) {
        // 3661 seconds are 01:01:01. The other events lie three whole days later at 59 seconds,
        // and as the days are dropped they print as 00:00:59.
        r.events(i)->set_time(i ? 86400 * 3 + 59 : 3661);
        r.events(i)->set_status(codes[i]);
    }
    r.set_event_num(4);
    const std::string check = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_check(&r, f, "", 4); });
    EXPECT_NE(std::string::npos, check.find("<td colspan=2>01:01:01</td><td colspan=2>File - Downstream</td>"));
    // Code 15 lies inside the table but has no name, so its cell is empty, unlike 99 and -3, which
    // are outside and print as numbers.
    EXPECT_NE(std::string::npos, check.find("<td colspan=2>00:00:59</td><td colspan=2></td>"));
    EXPECT_NE(std::string::npos, check.find("<td colspan=2>99</td>")) << "a code outside the table is its number";
    EXPECT_NE(std::string::npos, check.find("<td colspan=2>-3</td>"));
    const std::string client = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_client(&r, f, "", 4); });
    EXPECT_NE(std::string::npos, client.find("File - Downstream"));
    EXPECT_NE(std::string::npos, client.find("<td></td><td colspan=2>UP</td> <td colspan=2>DN</td>"));
    const std::string partner = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_hadrel(&r, f, "", 4); });
    // The same code 6 that reads "File - Downstream" for the check and the client is "File - Loop"
    // here, and the second column is headed LOOP instead of DN.
    EXPECT_NE(std::string::npos, partner.find("<td colspan=2>01:01:01</td><td colspan=2>File - Loop</td>"));
    EXPECT_NE(std::string::npos, partner.find("<td></td><td colspan=2>UP</td> <td colspan=2>LOOP</td>"));
    EXPECT_EQ(std::string::npos, partner.find("Packets")) << "the partner client has no packet table";
}

// Compares the complete tables byte for byte, so a change of layout or spacing fails here even
// when the values are right. After a wanted change the golden files have to be brought up to date.
TEST_F(VoipResult, TheResultTablesMatchTheirGoldens)
{
    const R check = featuretest::voipCheckReport(3);
    featuretest::expectGolden("voip-check-result.html",
                              htmlOf([&](FILE* f) { html_dumpresult_ipvoip_check(&check, f, "", 4); }));
    const R client = featuretest::voipClientReport(2);
    featuretest::expectGolden("voip-client-result.html",
                              htmlOf([&](FILE* f) { html_dumpresult_ipvoip_client(&client, f, "", 4); }));
    // Takes the client's record again, so the differences between these two goldens come from the
    // table writers and not from the data.
    featuretest::expectGolden("voip-hadrel-result.html",
                              htmlOf([&](FILE* f) { html_dumpresult_ipvoip_hadrel(&client, f, "", 4); }));
    const stIPC_VOIP_PhoneResult phone = featuretest::voipIPPhoneReport(2);
    featuretest::expectGolden("voip-ipphone-result.html",
                              htmlOf([&](FILE* f) { html_dumpresult_ipvoip_ipphone(&phone, f, "", 4); }));
}

// Trace texts come from the network and may hold markup, so they have to be escaped in the
// message, in the link and in the anchor. A run of line ends, here two, becomes a single break.
TEST_F(VoipResult, TraceTextsAreEscapedAndLineEndsBecomeOneBreak)
{
    stIPC_VOIP_PhoneResult p = featuretest::voipIPPhoneReport(1);
    p.traces(0)->set_header("INVITE <sip:a&b>");
    p.traces(0)->set_message("To: <sip:1000@lab> & \"x\"\r\n\r\nbody");
    const std::string html = htmlOf([&](FILE* f) { html_dumpresult_ipvoip_ipphone(&p, f, "", 4); });
    EXPECT_NE(std::string::npos, html.find("To: &lt;sip:1000@lab&gt; &amp; &quot;x&quot;<br>\n\t\tbody</font>"))
        << html;
    EXPECT_NE(std::string::npos, html.find(">INVITE &lt;sip:a&amp;b&gt;</font></a></p>"));
    EXPECT_NE(std::string::npos, html.find("<a id=\"trace_message0\">INVITE &lt;sip:a&amp;b&gt;</a>"));
    // Covers the whole page: no place may print the address with its bracket unescaped.
    EXPECT_EQ(std::string::npos, html.find("<sip:"));
}

// The record is filled with values, yet neither the report nor the document shows them. Without
// the filled record, the missing "4.10" would prove nothing.
TEST_F(VoipResult, TheServerResultStoresOnlyItsBasesParts)
{
    auto server = make<CKestaResult_IpVoIP_Server>(12302);
    *static_cast<R*>(server->getStoreBuffPtr()) = featuretest::voipServerReport();
    server->forceOBJValid(1);
    const std::string html = reportInto(*server, "server.html");
    EXPECT_NE(std::string::npos, html.find("VoIP Server Test Result Content Index"));
    EXPECT_EQ(std::string::npos, html.find("Measurement")) << html;
    EXPECT_EQ(std::string::npos, html.find("4.10"));
    CNewDoc doc;
    // Saving into an empty document shows just what the object itself adds, without the frame that
    // saveStore puts around it.
    EXPECT_EQ(0, server->onSaveImpl(doc.data(), "x"));
    EXPECT_EQ(std::string::npos, doc.text().find("voip")) << doc.text();
}

// Puts a complete result together as a measurement would leave it: the report, the setup it ran
// with and the network context. It then follows them through the stored file into the HTML report.
TEST_F(VoipResult, AFixtureReportSavesAndLoadsWithItsNetworkContext)
{
    std::unique_ptr<CStoreOBJ_base> setupObj(m_manager->allocStoreOBJ(kManPort, 10101));
    auto* setup = dynamic_cast<CKestaProfile_NetSetup*>(setupObj.get());
    ASSERT_NE(nullptr, setup);
    ASSERT_EQ(0, setup->initDefault());
    auto check = make<CKestaResult_IpVoIP_Check>(12300);
    const R report = featuretest::voipCheckReport(3);
    // Copies the report as raw bytes of the record's fixed size, where the other tests assign the
    // record.
    std::memcpy(check->getStoreBuffPtr(), report.data(), KESTA_VOIP_RESULT_SIZE);
    stIPC_VOIP_Setup profile;
    kestainit_voip_check_setup(&profile);
    // The duration is set to a known value so that the report's row "Test Duration" can be
    // recognised further down.
    profile.set_duration(30);
    check->setResult_meassetup(profile.data());
    check->getNetStatOBJ(1)->fillSetup(setup);
    check->forceOBJValid(1);
    ASSERT_EQ(0, check->saveStore("demo"));
    const std::vector<std::string> elements = kestatest::childElements(stored("ipvoip-check-result", "demo"));
    // Has to hold before the next lines, because size() - 2 on a shorter list would wrap round to
    // a huge index.
    ASSERT_GE(elements.size(), 3u);
    // The setup and then the result are the last two elements, so whatever the network context
    // adds comes before them.
    EXPECT_EQ("voip-check-setup", elements[elements.size() - 2]);
    EXPECT_EQ("voip-check-result", elements.back());
    EXPECT_NE(elements.end(), std::find(elements.begin(), elements.end(), "ipv4-setup")) << "the network context";

    auto back = make<CKestaResult_IpVoIP_Check>(12300);
    ASSERT_EQ(0, back->loadStore("demo"));
    EXPECT_NE(nullptr, back->getNetStatOBJ(0));
    EXPECT_EQ("4.10", static_cast<R*>(back->getStoreBuffPtr())->moslq());
    const std::string html = reportInto(*back, "demo.html");
    EXPECT_NE(std::string::npos, html.find("VoIP Check Test Result Content Index"));
    EXPECT_NE(std::string::npos, html.find("<a href=\"#meassetup\">VoIP Check Measurement Setup</a>"));
    EXPECT_NE(std::string::npos, html.find("<a id=\"measresult\">VoIP Check Measurement Result</a>"));
    EXPECT_NE(std::string::npos, html.find("<td>Test Duration</td><td>30</td>"));
    EXPECT_NE(std::string::npos, html.find("<td colspan=2>MOS-LQ</td><td colspan=2>4.10</td>"));
}

// The setup copied into a result holds the account's password. The word is looked for in the three
// places it could leak to: the stored document, the log of the save and the HTML report.
TEST_F(VoipResult, TheIPPhoneResultsSetupCopyKeepsThePasswordSealed)
{
    auto phone = make<CKestaResult_IpVoIP_IPPhone>(12303);
    stIPC_VOIP_PhoneSetup setup;
    kestainit_voip_ipphone_setup(&setup);
    setup.set_password("only-sealed");
    phone->setResult_meassetup(setup.data());
    *static_cast<stIPC_VOIP_PhoneResult*>(phone->getStoreBuffPtr()) = featuretest::voipIPPhoneReport(1);
    phone->forceOBJValid(1);
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return phone->saveStore("call"); });
    ASSERT_EQ(0, save.ret);
    const std::string text = qotest::readFile(stored("ipvoip-ipphone-result", "call"));
    EXPECT_EQ(std::string::npos, text.find("only-sealed"));
    // Shows that the password was stored in sealed form. Without this check the test would also
    // pass if the setup were not stored at all.
    EXPECT_NE(std::string::npos, text.find("ipphone_password=\"enc1:"));
    const std::string html = reportInto(*phone, "call.html");
    EXPECT_EQ(std::string::npos, html.find("only-sealed"));
    EXPECT_EQ(std::string::npos, save.log.find("only-sealed"));
}

}  // namespace
