// The IPTV setups: a new analysis profile and its stored document, the
// values absent attributes read as, the documents the profile refuses, long
// texts, the setup's HTML table, and the probe profile, which stores
// nothing of its channel table.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaIptvXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/IptvTestSupport.h"
#include "store/features/tests/support/VoipTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::expectGolden;
using featuretest::htmlOf;
using S = stIPTV_analys_setup;

class IptvSetup : public featuretest::IptvFixture {
protected:
    std::string profilePath(const std::string& name) const { return stored("kesta-prof", "iptv-analys-setup", name); }
    void plantProfile(const std::string& name, const std::string& text) const
    {
        plant("kesta-prof", "iptv-analys-setup", name, text);
    }
};

S& setupOf(CStoreOBJ_base& obj)
{
    return *static_cast<S*>(obj.getStoreBuffPtr());
}

std::string document(const std::string& type, const std::string& version, const std::string& body)
{
    return "<?xml version=\"1.0\"?><data port=\"manport\" type=\"" + type + "\" version=\"" + version + "\">" + body +
           "</data>";
}

void expectDefaults(const S& s)
{
    EXPECT_EQ(0, s.connect_type());
    EXPECT_EQ(0, s.control_type());
    EXPECT_EQ(0, s.transport_protocol());
    EXPECT_EQ(0, s.codec_protocol());
    EXPECT_EQ(0, s.mpeg_type());
    EXPECT_EQ("192.168.0.1", s.url_host());
    EXPECT_EQ("1234", s.url_port());
    EXPECT_EQ("NONE", s.url_dir());
}

TEST_F(IptvSetup, ANewAnalysisProfileSavesItsDefaultsAndLoadsBack)
{
    auto profile = make<CKestaProfile_IpIPTV_Analys>(10401);
    ASSERT_EQ(0, profile->initDefault());
    expectDefaults(setupOf(*profile));
    ASSERT_EQ(0, profile->saveStore("fresh"));
    const std::string path = profilePath("fresh");
    expectGolden("iptv-analys-setup.xml", qotest::readFile(path));
    EXPECT_EQ((std::vector<std::string>{"port=manport", "type=iptv-analys-setup", "version=1.0"}),
              kestatest::attributes(path, "data"));
    EXPECT_EQ((std::vector<std::string>{"connect_type=0", "control_type=0", "transport_protocol=0", "codec_protocol=0",
                                        "mpeg_type=0", "url_host=192.168.0.1", "url_port=1234", "url_dir=NONE"}),
              kestatest::attributes(path, "iptvsetup"));

    auto back = make<CKestaProfile_IpIPTV_Analys>(10401);
    featuretest::fillPattern(setupOf(*back).data(), S::kSize, 3);
    ASSERT_EQ(0, back->loadStore("fresh"));
    EXPECT_EQ(0, std::memcmp(setupOf(*profile).data(), setupOf(*back).data(), S::kSize)) << "every byte as saved";
}

TEST_F(IptvSetup, EveryFieldIsWrittenAndReadBack)
{
    S s;
    s.set_connect_type(1);
    s.set_control_type(-2);
    s.set_transport_protocol(3);
    s.set_codec_protocol(4);
    s.set_mpeg_type(2147483647);
    s.set_url_host("239.10.20.30");
    s.set_url_port("5004");
    s.set_url_dir("/live/ch1");
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_iptvanalys_setup_v1(doc.data(), &s));
    S back = featuretest::patterned<S>(9);
    ASSERT_EQ(0, mxml_load_iptvanalys_setup_v1(doc.data(), &back));
    EXPECT_EQ(0, std::memcmp(s.data(), back.data(), S::kSize)) << doc.text();
}

TEST_F(IptvSetup, AbsentAttributesTakeANewProfilesValues)
{
    struct SCase {
        const char* element;
        const char* host;
    };
    const SCase cases[] = {
        {"<iptvsetup url_host=\"10.0.0.7\"/>", "10.0.0.7"},
        {"<iptvsetup/>", "192.168.0.1"},
        {"<group><iptvsetup url_host=\"\"/></group>", ""},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.element);
        CDoc doc(document("iptv-analys-setup", "1.0", c.element));
        S s = featuretest::patterned<S>(4);
        ASSERT_EQ(0, mxml_load_iptvanalys_setup_v1(doc.data(), &s));
        EXPECT_EQ(c.host, s.url_host());
        EXPECT_EQ("1234", s.url_port());
        EXPECT_EQ("NONE", s.url_dir());
        EXPECT_EQ(0, s.connect_type());
        EXPECT_EQ(0, s.mpeg_type());
        EXPECT_TRUE(featuretest::isZero(s.data() + S::url_host_offset + s.url_host().size(),
                                        S::url_host_width - s.url_host().size()))
            << "the record is zeroed first";
    }
}

TEST_F(IptvSetup, DocumentsOfAnotherVersionOrTypeOrWithoutTheElementAreRefused)
{
    struct SCase {
        const char* what;
        std::string text;
    };
    const std::string element = "<iptvsetup url_host=\"10.0.0.7\"/>";
    const SCase cases[] = {
        {"version 1.1", document("iptv-analys-setup", "1.1", element)},
        {"another feature's type", document("voip-check-setup", "1.0", element)},
        {"the probe's type", document("iptv-probe-setup", "1.0", element)},
        {"no version",
         "<?xml version=\"1.0\"?><data port=\"manport\" type=\"iptv-analys-setup\">" + element + "</data>"},
        {"an empty type", document("", "1.0", element)},
        {"no element", document("iptv-analys-setup", "1.0", "<iptv-setup url_host=\"10.0.0.7\"/>")},
        {"cut", document("iptv-analys-setup", "1.0", element).substr(0, 90)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        plantProfile("refused", c.text);
        auto profile = make<CKestaProfile_IpIPTV_Analys>(10401);
        EXPECT_EQ(-1, profile->loadStore("refused"));
        EXPECT_FALSE(profile->isOBJValid());
        EXPECT_NE("10.0.0.7", setupOf(*profile).url_host());
    }
    // The reader itself leaves a record without its element as it was.
    CDoc doc(document("iptv-analys-setup", "1.0", "<other/>"));
    S s = featuretest::patterned<S>(6);
    EXPECT_EQ(-1, mxml_load_iptvanalys_setup_v1(doc.data(), &s));
    EXPECT_TRUE(featuretest::hasPattern(s.data(), S::kSize, 6));
    EXPECT_EQ(-1, mxml_load_iptvanalys_setup_v1(nullptr, &s));
    EXPECT_EQ(-1, mxml_load_iptvanalys_setup_v1(doc.data(), nullptr));
    EXPECT_EQ(-1, mxml_save_iptvanalys_setup_v1(doc.data(), nullptr));
    EXPECT_EQ(-1, mxml_save_iptvanalys_setup_v1(nullptr, &s));
    auto profile = make<CKestaProfile_IpIPTV_Analys>(10401);
    EXPECT_EQ(-1, profile->onSaveImpl(nullptr, "x"));
}

TEST_F(IptvSetup, LongTextsAreCutToTheirFields)
{
    const std::string host(200, 'h');
    const std::string port(40, '9');
    const std::string dir(300, 'd');
    plantProfile("long",
                 document("iptv-analys-setup", "1.0",
                          "<iptvsetup url_host=\"" + host + "\" url_port=\"" + port + "\" url_dir=\"" + dir + "\"/>"));
    auto profile = make<CKestaProfile_IpIPTV_Analys>(10401);
    ASSERT_EQ(0, profile->loadStore("long"));
    EXPECT_EQ(std::string(127, 'h'), setupOf(*profile).url_host());
    EXPECT_EQ(std::string(15, '9'), setupOf(*profile).url_port());
    EXPECT_EQ(std::string(207, 'd'), setupOf(*profile).url_dir());

    // A field without its terminator is written within its width.
    S s;
    std::memset(s.data() + S::url_host_offset, 'x', S::url_host_width);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_iptvanalys_setup_v1(doc.data(), &s));
    EXPECT_NE(std::string::npos, doc.text().find("url_host=\"" + std::string(128, 'x') + "\""));
    EXPECT_EQ(std::string::npos, doc.text().find(std::string(129, 'x')));
}

TEST_F(IptvSetup, TheTableShowsTheTypeOnlyForTheTwoKindsAndFixedOptions)
{
    struct SCase {
        int connectType;
        const char* firstRow;
        size_t rows;
    };
    const SCase cases[] = {
        {0, "<td>Type</td><td>IPv4 Unicast</td>", 8},
        {1, "<td>Type</td><td>IPv4 Multicast</td>", 8},
        {2, "<td>URL</td><td>239.10.20.30</td>", 7},
        {-1, "<td>URL</td><td>239.10.20.30</td>", 7},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.connectType);
        S s;
        kestainit_iptvanalys_setup(&s);
        s.set_connect_type(c.connectType);
        s.set_url_host("239.10.20.30");
        // Whatever the record holds, the analyser runs with these options.
        s.set_control_type(5);
        s.set_codec_protocol(7);
        const std::string html = htmlOf([&](FILE* f) { EXPECT_EQ(0, html_dumpsetup_ipiptv_analys(&s, f, "x", 4)); });
        std::vector<std::string> rows;
        for (size_t at = html.find("\t<tr>"); at != std::string::npos; at = html.find("\t<tr>", at + 1))
            rows.push_back(html.substr(at, html.find('\n', at) - at));
        ASSERT_EQ(c.rows, rows.size()) << html;
        EXPECT_EQ("\t<tr><font size=\"4\"> " + std::string(c.firstRow) + "</font></tr>", rows[0]);
        EXPECT_EQ("\t<tr><font size=\"4\"> <td>MPEG</td><td>TS ISO</td></font></tr>", rows.back());
        EXPECT_EQ(0u, html.find("<table border=\"1\">\n"));
        EXPECT_EQ(html.size() - 8, html.rfind("</table>")) << "no line end after the table";
    }
    S s;
    kestainit_iptvanalys_setup(&s);
    featuretest::expectGolden("iptv-analys-setup.html",
                              htmlOf([&](FILE* f) { html_dumpsetup_ipiptv_analys(&s, f, "", 4); }));
}

TEST_F(IptvSetup, HostAndPortAreEscapedInTheTable)
{
    S s;
    kestainit_iptvanalys_setup(&s);
    s.set_url_host("a<b>&\"c\"");
    s.set_url_port("<1>");
    const std::string html = htmlOf([&](FILE* f) { html_dumpsetup_ipiptv_analys(&s, f, "", 4); });
    EXPECT_NE(std::string::npos, html.find("<td>URL</td><td>a&lt;b&gt;&amp;&quot;c&quot;</td>"));
    EXPECT_NE(std::string::npos, html.find("<td>Port</td><td>&lt;1&gt;</td>"));
    EXPECT_EQ(std::string::npos, html.find("<b>"));
}

TEST_F(IptvSetup, TheProbeProfileStoresNothingOfItsChannelsAndTakesAnyDocument)
{
    auto probe = make<CKestaProfile_IpIPTV_Probe>(10400);
    ASSERT_EQ(0, probe->initDefault());
    auto* channels = static_cast<uint8_t*>(probe->getStoreBuffPtr());
    featuretest::fillPattern(channels, stIPC_IPTV_probe::kSize, 8);
    record_put_text(channels + 4, 32, "239.77.77.77");
    ASSERT_EQ(0, probe->saveStore("table"));
    const std::string path = stored("kesta-prof", "iptv-probe-setup", "table");
    EXPECT_EQ((std::vector<std::string>{}), kestatest::childElements(path));
    EXPECT_EQ(std::string::npos, qotest::readFile(path).find("239.77")) << qotest::readFile(path);
    const std::string html = qotest::readFile(at("home/fileman/kesta/kesta-prof/manport/iptv-probe-setup/table.html"));
    EXPECT_EQ(std::string::npos, html.find("239.77"));
    EXPECT_EQ(std::string::npos, html.find("<table")) << html;

    const std::string documents[] = {
        document("ipvoip-check-setup", "9.9", "<iptvsetup url_host=\"1.2.3.4\"/>"),
        document("iptv-probe-setup", "1.0", ""),
        "<?xml version=\"1.0\"?><data/>",
    };
    for (const std::string& text : documents) {
        SCOPED_TRACE(text);
        plant("kesta-prof", "iptv-probe-setup", "any", text);
        EXPECT_EQ(0, probe->loadStore("any"));
        EXPECT_TRUE(probe->isOBJValid());
        // What the load hook itself does: nothing.
        featuretest::fillPattern(channels, stIPC_IPTV_probe::kSize, 8);
        CDoc doc(text);
        EXPECT_EQ(0, probe->onLoadImpl(doc.data(), "any", "x", "y"));
        EXPECT_TRUE(featuretest::hasPattern(channels, stIPC_IPTV_probe::kSize, 8));
    }
}

}  // namespace
