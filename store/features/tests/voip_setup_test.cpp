// The VoIP setups: the "Default" profiles and their stored documents, the
// values absent attributes read as, the documents a profile refuses, the
// HTML tables, and the IP phone's SIP password, which is stored sealed and
// never shown or logged.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaVoipXml.h"
#include "store/features/tests/support/PortFixture.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::expectGolden;
using featuretest::htmlOf;
using featuretest::kManPort;

// The helpers here fix where this fixture's documents lie: plant() and stored() build the same
// path, so a text written by a test is found by loadStore(), and a document written by saveStore()
// can be read back as a plain file.
class VoipSetup : public featuretest::CPortFixture<kManPort> {
protected:
    // typeKey names the folder, not the type attribute inside the document. The check setup is
    // kept in folder ipvoip-check-setup while its root says voip-check-setup, so the two must not
    // be swapped. The file has no extension: name "demo" gives
    // home/kesta/kesta-prof/manport/ipvoip-check-setup/demo, which at() then resolves.
    std::string stored(const std::string& typeKey, const std::string& name) const
    {
        return at("home/kesta/kesta-prof/manport/" + typeKey + "/" + name);
    }
    // Writes a document without going through saveStore(), for texts the test must choose itself:
    // a foreign type, a cut end, a password in clear.
    void plant(const std::string& typeKey, const std::string& name, const std::string& text) const
    {
        // A test may plant before anything was saved for that type, so the folder may not exist
        // yet; creating one that is already there does no harm.
        std::filesystem::create_directories(std::filesystem::path(stored(typeKey, name)).parent_path());
        qotest::writeFile(stored(typeKey, name), text, 0600);
    }
    // The defaults are filled in first and the password is set on top, so the phone can be saved
    // at once and differs from the default in its password alone. The check is an EXPECT because a
    // fatal ASSERT returns without a value and cannot stand in a function that returns one.
    std::unique_ptr<CKestaProfile_IpVoipIPPhone> phoneWithPassword(const char* password)
    {
        auto phone = make<CKestaProfile_IpVoipIPPhone>(10302);
        EXPECT_EQ(0, phone->initDefault());
        // The cast holds for type 10302, whose buffer is a phone record; the other three setups
        // keep the shorter stIPC_VOIP_Setup there.
        static_cast<stIPC_VOIP_PhoneSetup*>(phone->getStoreBuffPtr())->set_password(password);
        return phone;
    }
};

// The cast is unchecked, so obj has to be a check, client or partner setup (10300, 10301, 10303),
// never the IP phone. The reference points into obj's own buffer and is good only as long as obj
// lives.
stIPC_VOIP_Setup& voipSetupOf(CStoreOBJ_base& obj)
{
    return *static_cast<stIPC_VOIP_Setup*>(obj.getStoreBuffPtr());
}

TEST_F(VoipSetup, TheDefaultCheckIsOneElementOfFiveAttributesAndLoadsBack)
{
    auto check = make<CKestaProfile_IpVoipCheck>(10300);
    ASSERT_EQ(0, check->initDefault());
    ASSERT_EQ(0, check->saveStore("demo"));
    const std::string path = stored("ipvoip-check-setup", "demo");
    expectGolden("voip-check-setup.xml", qotest::readFile(path));
    EXPECT_EQ((std::vector<std::string>{"port=manport", "type=voip-check-setup", "version=1.0"}),
              kestatest::attributes(path, "data"));

    auto back = make<CKestaProfile_IpVoipCheck>(10300);
    ASSERT_EQ(0, back->loadStore("demo"));
    const stIPC_VOIP_Setup& s = voipSetupOf(*back);
    EXPECT_EQ("192.168.8.56", s.serveraddr());
    EXPECT_EQ(0, s.codec());
    EXPECT_EQ(0, s.durationstyle());
    EXPECT_EQ(10, s.duration());
    EXPECT_EQ(100, s.jitter());
    EXPECT_EQ(0, s.port());
}

TEST_F(VoipSetup, EverySetupSavedAndLoadedGivesBackItsRecord)
{
    // size is the number of record bytes compared at the end, 60 for the common setup record and
    // 860 for the phone's. It has to follow the record's layout: too small a number would leave
    // trailing fields unchecked, too large a one would read past the buffer.
    struct SCase {
        int type;
        uint32_t size;
    };
    for (const SCase c : {SCase{10300, 60}, SCase{10301, 60}, SCase{10303, 60}, SCase{10302, 860}}) {
        SCOPED_TRACE(c.type);
        // The manager picks the class from port and type, which lets one loop run over four
        // classes. It hands back a raw pointer, and the unique_ptr takes over its ownership.
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, obj->initDefault());
        ASSERT_EQ(0, obj->saveStore("again"));
        std::unique_ptr<CStoreOBJ_base> back(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, back->loadStore("again"));
        // The phone's peer address is expected to be empty after a load, so it is emptied on the
        // expected side too. This happens after the save, which still writes the record just as
        // initDefault() left it.
        if (c.type == 10302)
            static_cast<stIPC_VOIP_PhoneSetup*>(obj->getStoreBuffPtr())->set_peeraddr("");
        // Comparing raw bytes rather than getters also catches a field no getter is called for,
        // and stray bytes behind the end of a shorter string.
        EXPECT_EQ(0, std::memcmp(obj->getStoreBuffPtr(), back->getStoreBuffPtr(), c.size));
    }
}

// One value of a setup: as the "Default" profile has it, and as an element
// without attributes reads it.
struct SDefault {
    const char* what;
    int type;
    // Takes the record as a void pointer so that getters of two record types fit into one table.
    // The pointer passed must be the buffer of an object of this row's type, since the wrapped
    // getter casts it back without a check.
    std::function<std::string(void*)> value;
    std::string init;
    std::string reading;
};

template <class Record>
std::function<std::string(void*)> text(std::string (Record::*get)() const)
{
    // The member pointer is captured by value, so the returned function can outlive this call and
    // be kept in the table.
    return [get](void* r) { return (static_cast<Record*>(r)->*get)(); };
}
template <class Record>
std::function<std::string(void*)> number(int32_t (Record::*get)() const)
{
    // Integers are turned into decimal text so that one string comparison serves both sorts of
    // field: a duration of 10 is compared as "10".
    return [get](void* r) { return std::to_string((static_cast<Record*>(r)->*get)()); };
}

TEST_F(VoipSetup, AbsentAttributesReadAsTheirReadingDefaults)
{
    using S = stIPC_VOIP_Setup;
    using P = stIPC_VOIP_PhoneSetup;
    const std::vector<SDefault> cases = {
        {"check server", 10300, text(&S::serveraddr), "192.168.8.56", "192.168.8.124"},
        {"check port", 10300, number(&S::port), "0", "0"},
        {"check duration", 10300, number(&S::duration), "10", "10"},
        {"check jitter", 10300, number(&S::jitter), "100", "100"},
        {"client server", 10301, text(&S::serveraddr), "192.168.8.56", "192.168.8.56"},
        {"client port", 10301, number(&S::port), "4588", "4588"},
        {"partner port", 10303, number(&S::port), "4588", "4588"},
        {"partner duration", 10303, number(&S::duration), "10", "10"},
        {"proxy switch", 10302, number(&P::proxyswitch), "1", "1"},
        {"outbound switch", 10302, number(&P::outbswitch), "1", "1"},
        {"login-id switch", 10302, number(&P::loginidswitch), "0", "1"},
        {"session switch", 10302, number(&P::sessionswitch), "0", "1"},
        {"QoS switch", 10302, number(&P::qosswitch), "0", "1"},
        {"STUN switch", 10302, number(&P::stunswitch), "0", "1"},
        {"jitter mode", 10302, number(&P::jitterswitch), "0", "1"},
        {"registrar switch", 10302, number(&P::regswitch), "0", "0"},
        {"registrar", 10302, text(&P::regvalue), "192.168.8.20:6060", "192.168.8.124"},
        {"SIP port", 10302, number(&P::sipvalue), "5060", "5060"},
        {"RTP port", 10302, number(&P::rtpvalue), "5000", "5000"},
        {"headphone", 10302, number(&P::headphone), "1", "1"},
        {"auto answer", 10302, number(&P::autoanswer), "1", "1"},
        {"gatekeeper port", 10302, text(&P::h323_gkport), "1719", ""},
        {"E.164", 10302, text(&P::h323_e164), "000000000000", ""},
        {"password", 10302, text(&P::password), "", ""},
    };
    // By object type, the type attribute of the root and the name of the setup element. They are
    // the same word but for 10303, whose root says voip-hadrel-client-setup and whose element is
    // voip-hadrel-setup, so one cannot be derived from the other.
    const std::map<int, std::pair<const char*, const char*>> docs = {
        {10300, {"voip-check-setup", "voip-check-setup"}},
        {10301, {"voip-client-setup", "voip-client-setup"}},
        {10303, {"voip-hadrel-client-setup", "voip-hadrel-setup"}},
        {10302, {"voip-ipphone-setup", "voip-ipphone-setup"}},
    };
    for (const SDefault& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, obj->initDefault());
        EXPECT_EQ(c.init, c.value(obj->getStoreBuffPtr()));
        const auto& d = docs.at(c.type);
        CDoc doc(std::string("<data type=\"") + d.first + "\" version=\"1.0\"><" + d.second + "/></data>");
        // The bare element is loaded over the record that initDefault() has just filled. An
        // element without attributes is a good document and gives 0; it is the missing element
        // that is refused, as the next cases but one show.
        ASSERT_EQ(0, obj->onLoadImpl(doc.data(), "x", d.first, "1.0"));
        EXPECT_EQ(c.reading, c.value(obj->getStoreBuffPtr()));
    }
}

TEST_F(VoipSetup, TheDefaultE164NumberIsASetting)
{
    ::setenv(KESTA_VOIP_DEFAULT_E164_ENV, "493012345678", 1);
    // The variable is looked up when the record is initialised, so it has to be set before that
    // call. It is removed again before the check, so later tests in the same process get the
    // 000000000000 default.
    stIPC_VOIP_PhoneSetup s;
    kestainit_voip_ipphone_setup(&s);
    ::unsetenv(KESTA_VOIP_DEFAULT_E164_ENV);
    EXPECT_EQ("493012345678", s.h323_e164());
}

TEST_F(VoipSetup, ADocumentOfAnotherTypeOrVersionIsRefusedAndChangesNothing)
{
    // Each row is the object's type, then the root type, version and element of the document. The
    // rows differ from a good document in one respect at a time where they can: another setup's
    // root type, version 1.1, an empty type, an empty version, or another setup's element under a
    // matching type and version.
    const featuretest::SRefusedDoc cases[] = {
        {10303, "voip-client-setup", "1.0", "voip-hadrel-setup"},
        {10301, "voip-hadrel-client-setup", "1.0", "voip-client-setup"},
        {10300, "voip-check-setup", "1.1", "voip-check-setup"},
        {10300, "", "1.0", "voip-check-setup"},
        {10300, "voip-check-setup", "", "voip-check-setup"},
        {10300, "voip-check-setup", "1.0", "voip-client-setup"},
        {10302, "voip-ipphone-setup", "1.0", "voip-check-setup"},
    };
    for (const featuretest::SRefusedDoc& c : cases) {
        SCOPED_TRACE(std::string(c.rootType) + " " + c.version + " " + c.element);
        std::unique_ptr<CStoreOBJ_base> obj(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, obj->initDefault());
        const uint32_t size = c.type == 10302 ? 860 : 60;
        featuretest::expectRefused(
            *obj, size, c, "client_serveraddr=\"10.0.0.1\" check_serveraddr=\"10.0.0.1\" ipphone_portocol=\"1\"");
    }
    // The same refusal through loadStore() and a real file. The folder, the version and the
    // element are the partner's own; the root type alone is the client's, so nothing else can be
    // the reason for the -1.
    plant("ipvoip-hadrel-setup", "other",
          "<?xml version=\"1.0\"?><data port=\"manport\" type=\"voip-client-setup\""
          " version=\"1.0\"><voip-hadrel-setup/></data>");
    auto hadrel = make<CKestaProfile_IpVoipHadrel>(10303);
    EXPECT_EQ(-1, storetest::runLogged("loadStore", [&] { return hadrel->loadStore("other"); }).ret);
}

TEST_F(VoipSetup, ATruncatedDocumentFailsItsLoadAndStaysOnDisk)
{
    auto client = make<CKestaProfile_IpVoipClient>(10301);
    ASSERT_EQ(0, client->initDefault());
    ASSERT_EQ(0, client->saveStore("whole"));
    const std::string text = qotest::readFile(stored("ipvoip-client-setup", "whole"));
    // The last 20 characters include the root's closing tag, so what remains is not well-formed
    // XML.
    plant("ipvoip-client-setup", "cut", text.substr(0, text.size() - 20));
    auto other = make<CKestaProfile_IpVoipClient>(10301);
    EXPECT_EQ(-1, storetest::runLogged("loadStore", [&] { return other->loadStore("cut"); }).ret);
    // A failed load must neither delete nor rewrite the document.
    EXPECT_EQ(text.substr(0, text.size() - 20), qotest::readFile(stored("ipvoip-client-setup", "cut")));
    // The object that has just failed is used again: a failed load must not leave it unable to
    // load a whole document.
    EXPECT_EQ(0, other->loadStore("whole"));
}

TEST_F(VoipSetup, ALongServerIsCutToItsField)
{
    const std::string server(70, 's');
    // The reader is called directly, without a profile, so the root needs neither type nor version
    // here. 99999999999 is above 2147483647, the largest int32_t, and must come back as that value
    // rather than wrapped.
    CDoc doc("<data><voip-check-setup check_serveraddr=\"" + server + "\" check_duration=\"99999999999\"/></data>");
    stIPC_VOIP_Setup s;
    ASSERT_EQ(0, mxml_load_voip_check_setup_v1(doc.data(), &s));
    // Of the 70 characters the field keeps the first 39, so a long value is shortened and the load
    // still succeeds.
    EXPECT_EQ(server.substr(0, 39), s.serveraddr());
    EXPECT_EQ(INT32_MAX, s.duration()) << "a number beyond the range is clamped";
    // Null arguments are answered with -1 instead of being followed: the reader checks its
    // document and its record, the writer its document.
    EXPECT_EQ(-1, mxml_load_voip_check_setup_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_load_voip_check_setup_v1(doc.data(), nullptr));
    EXPECT_EQ(-1, mxml_save_voip_check_setup_v1(nullptr, &s));
}

stIPC_VOIP_PhoneSetup sipPhone()
{
    // Starts from the defaults and adds what the table rows need. The user name has angle brackets
    // to be escaped, and the login ID and STUN server are filled because the login ID row is left
    // out when its value is empty. The record is returned by value, so a caller can change its own
    // copy.
    stIPC_VOIP_PhoneSetup s;
    kestainit_voip_ipphone_setup(&s);
    s.set_username("alice <lab>");
    s.set_password("s3cret&pw");
    s.set_loginid("alice");
    s.set_stunserver("stun.example.org");
    // The proxy switch is 1 by default, unlike the registrar, login-id and STUN switches, so it is
    // set here to go with the proxy value that follows.
    s.set_proxyswitch(0);
    s.set_proxyvalue("proxy.example.org");
    return s;
}

TEST_F(VoipSetup, TheFourTablesShowTheirRows)
{
    stIPC_VOIP_Setup check;
    kestainit_voip_check_setup(&check);
    expectGolden("voip-check-setup.html", htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_check(&check, f, "", 4); }));
    stIPC_VOIP_Setup client;
    kestainit_voip_client_setup(&client);
    client.set_durationstyle(1);
    expectGolden("voip-client-setup.html", htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_client(&client, f, "", 4); }));
    // The partner's table is printed from the client's record, as both use the same type. With
    // equal input, the two golden files differ only by what the two functions print.
    expectGolden("voip-hadrel-setup.html", htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_hadrel(&client, f, "", 4); }));
    const stIPC_VOIP_PhoneSetup sip = sipPhone();
    expectGolden("voip-ipphone-setup.html", htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_ipphone(&sip, f, "", 4); }));
}

TEST_F(VoipSetup, IPPhoneRowsFollowTheSwitchesAndTheProtocol)
{
    // row is a literal piece of the table. With shown false it names the label cell, so the whole
    // row has to be missing and not just its value.
    struct SCase {
        const char* what;
        std::function<void(stIPC_VOIP_PhoneSetup&)> change;
        const char* row;
        bool shown;
    };
    // The empty changes check sipPhone() as it stands and form the other half of a pair: registrar
    // on against off, fixed jitter against automatic. A codec index without a name, such as 7 or
    // -1, drops the row, while 3 prints G.729. The H.323 password case looks for the bare word,
    // which may then stand nowhere in the table.
    const SCase cases[] = {
        {"registrar on", [](stIPC_VOIP_PhoneSetup&) {}, "<td>Registrar</td>", true},
        {"registrar off", [](stIPC_VOIP_PhoneSetup& s) { s.set_regswitch(1); }, "<td>Registrar</td>", false},
        {"codec 3", [](stIPC_VOIP_PhoneSetup& s) { s.set_codec(3); }, "<td>Codec</td><td>G.729</td>", true},
        {"codec 7", [](stIPC_VOIP_PhoneSetup& s) { s.set_codec(7); }, "<td>Codec</td>", false},
        {"codec -1", [](stIPC_VOIP_PhoneSetup& s) { s.set_codec(-1); }, "<td>Codec</td>", false},
        {"login id empty", [](stIPC_VOIP_PhoneSetup& s) { s.set_loginid(""); }, "<td>Login ID</td>", false},
        {"login id empty, switch off",
         [](stIPC_VOIP_PhoneSetup& s) {
             s.set_loginid("");
             s.set_loginidswitch(1);
         },
         "<td>Login ID</td>", false},
        {"jitter fixed", [](stIPC_VOIP_PhoneSetup&) {}, "<td>Jitter Buffer</td>", true},
        {"jitter auto", [](stIPC_VOIP_PhoneSetup& s) { s.set_jitterswitch(1); }, "<td>Jitter Buffer</td>", false},
        {"STUN off", [](stIPC_VOIP_PhoneSetup& s) { s.set_stunswitch(1); }, "<td>STUN Server</td>", false},
        {"H.323 discovery", [](stIPC_VOIP_PhoneSetup& s) { s.set_portocol(1); }, "<td>GK Discovery</td><td>Off</td>",
         true},
        {"H.323 discovery stored 1",
         [](stIPC_VOIP_PhoneSetup& s) {
             s.set_portocol(1);
             s.set_h323_gkdiscovery(1);
         },
         "<td>GK Discovery</td><td>Off</td>", true},
        {"H.323 has no password", [](stIPC_VOIP_PhoneSetup& s) { s.set_portocol(1); }, "Password", false},
        {"escaped user", [](stIPC_VOIP_PhoneSetup&) {}, "<td>alice &lt;lab&gt;</td>", true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh phone for each case, so that no change carries over into the next one.
        stIPC_VOIP_PhoneSetup s = sipPhone();
        c.change(s);
        const std::string html = htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_ipphone(&s, f, "", 4); });
        // One comparison serves both directions: a row that is missing fails when shown is true,
        // and one that is present fails when it is false.
        EXPECT_EQ(c.shown, html.find(c.row) != std::string::npos) << html;
    }
    // The cases above look at single rows; here the whole table for protocol value 1, H.323, is
    // held to its golden file.
    stIPC_VOIP_PhoneSetup h323 = sipPhone();
    h323.set_portocol(1);
    expectGolden("voip-ipphone-h323-setup.html",
                 htmlOf([&](FILE* f) { html_dumpsetup_ipvoip_ipphone(&h323, f, "", 4); }));
}

TEST_F(VoipSetup, ThePartnerClientReportHasItsSetupSection)
{
    auto hadrel = make<CKestaProfile_IpVoipHadrel>(10303);
    ASSERT_EQ(0, hadrel->initDefault());
    const std::string html = reportInto(*hadrel, "hadrel.html");
    EXPECT_NE(std::string::npos,
              html.find("<br> <font size=\"5\"> <a id=\"meassetup\">VoIP Hadrel Client Measurement Setup</a> </font> "
                        "</br>\n<table border=\"1\">\n"))
        << html;
    EXPECT_NE(std::string::npos, html.find("<td>Port</td><td>4588</td>"));
    // The record itself does have a duration, 10 by default, so its absence is the doing of the
    // partner's table and not of an empty field.
    EXPECT_EQ(std::string::npos, html.find("Test Duration")) << "the partner client has no duration";
    auto client = make<CKestaProfile_IpVoipClient>(10301);
    ASSERT_EQ(0, client->initDefault());
    EXPECT_EQ(std::string::npos, reportInto(*client, "client.html").find("<table")) << "only the page frame";
}

TEST_F(VoipSetup, ThePasswordIsStoredSealedAndNeverShownOrLogged)
{
    // The password has a space and a letter outside ASCII, so the round trip below also covers
    // multi-byte text. The searches use just its plain ASCII part, which would be found even if
    // the other letter were stored in an escaped form.
    auto phone = phoneWithPassword("Sesam öffne");
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return phone->saveStore("office"); });
    ASSERT_EQ(0, save.ret) << save.log;
    const std::string path = stored("ipvoip-ipphone-setup", "office");
    const std::string text = qotest::readFile(path);
    // The enc1: prefix marks a sealed value; a value without it is taken as clear text, as the
    // older document in the next test shows.
    EXPECT_NE(std::string::npos, text.find("ipphone_password=\"enc1:")) << text;
    EXPECT_EQ(std::string::npos, text.find("Sesam")) << text;
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The mask strips the file-type bits from st_mode, leaving the permissions: read and write for
    // the owner and nothing for others.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    // A new object, so the password can come only from the document and must have been unsealed by
    // the load.
    auto back = make<CKestaProfile_IpVoipIPPhone>(10302);
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return back->loadStore("office"); });
    ASSERT_EQ(0, load.ret);
    EXPECT_EQ("Sesam öffne", static_cast<stIPC_VOIP_PhoneSetup*>(back->getStoreBuffPtr())->password());
    const std::string html = reportInto(*back, "phone.html");
    const std::string table = htmlOf([&](FILE* f) {
        html_dumpsetup_ipvoip_ipphone(static_cast<stIPC_VOIP_PhoneSetup*>(back->getStoreBuffPtr()), f, "", 4);
    });
    // The six stars stand for an eleven-character password, so the cell does not give away its
    // length.
    EXPECT_NE(std::string::npos, table.find("<td>Password</td><td>******</td>"));
    for (const std::string& where : {save.log, load.log, html, table})
        EXPECT_EQ(std::string::npos, where.find("Sesam")) << where;

    // An empty password leaves the cell blank instead of showing stars, so the table still tells
    // whether one is set.
    auto empty = phoneWithPassword("");
    const std::string none = htmlOf([&](FILE* f) {
        html_dumpsetup_ipvoip_ipphone(static_cast<stIPC_VOIP_PhoneSetup*>(empty->getStoreBuffPtr()), f, "", 4);
    });
    EXPECT_NE(std::string::npos, none.find("<td>Password</td><td></td>"));
}

TEST_F(VoipSetup, APlainOlderPasswordLoadsAndAnotherUnitsKeyLoadsEmpty)
{
    plant("ipvoip-ipphone-setup", "older",
          "<?xml version=\"1.0\"?><data port=\"manport\" type=\"voip-ipphone-setup\" version=\"1.0\">"
          "<voip-ipphone-setup ipphone_username=\"bob\" ipphone_password=\"plain-older\"/></data>");
    auto phone = make<CKestaProfile_IpVoipIPPhone>(10302);
    ASSERT_EQ(0, phone->loadStore("older"));
    EXPECT_EQ("plain-older", static_cast<stIPC_VOIP_PhoneSetup*>(phone->getStoreBuffPtr())->password());

    // The order matters: the phone is sealed and saved with the unit's present key, then the key
    // is replaced, then the document is loaded.
    auto sealed = phoneWithPassword("mine-only");
    ASSERT_EQ(0, sealed->saveStore("sealed"));
    const std::string key = at("home/kesta/etc/kesta_secret.key");
    // The assertion also shows that a key file exists once a phone has been saved.
    ASSERT_EQ(0, ::unlink(key.c_str()));
    qotest::writeFile(key, std::string(32, 'o'), 0600);
    auto other = make<CKestaProfile_IpVoipIPPhone>(10302);
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return other->loadStore("sealed"); });
    ASSERT_EQ(0, load.ret);
    const auto* s = static_cast<stIPC_VOIP_PhoneSetup*>(other->getStoreBuffPtr());
    EXPECT_EQ("", s->password());
    EXPECT_EQ("192.168.8.20:6060", s->regvalue()) << "the rest loads";
    EXPECT_EQ(std::string::npos, load.log.find("mine-only"));
}

TEST_F(VoipSetup, WithoutAUsableKeyTheSaveFailsAndWritesNothing)
{
    auto phone = phoneWithPassword("never-in-clear");
    std::filesystem::create_directories(at("home/kesta/etc"));
    // The key again has 32 bytes, but its mode lets group and others read it. The chmod that
    // follows sets the mode exactly, whatever the umask left of it.
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return phone->saveStore("open"); });
    EXPECT_EQ(-1, save.ret);
    // The save must not fall back to writing the password in clear, nor leave a partial document
    // behind: no file may exist under this name.
    EXPECT_NE(0, ::access(stored("ipvoip-ipphone-setup", "open").c_str(), F_OK));
    EXPECT_EQ(std::string::npos, save.log.find("never-in-clear"));
}

}  // namespace
