// The WiFi results: a ping or ARP-wizard result of the WiFi port with the
// connection it ran over, stored before the base's network blocks, loaded
// back into a WiFi status and shown in its report without the key; the
// status's fill operations; the connection status's element and table;
// and the scan result's element and table with the access-point count
// held to the callers' 32 records.
#include "base/tests/support/BaseTestSupport.h"
#include "store/KestaMxml.h"
#include "store/features/KestaWifiRecords.h"
#include "store/features/KestaWifiXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/TextChecks.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/features/tests/support/WifiReports.h"
#include "store/features/tests/support/WifiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using featuretest::bytes;
using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::expectGolden;
using featuretest::expectInOrder;
using featuretest::htmlOf;

// The index of name among the elements, or their count.
size_t indexOf(const std::vector<std::string>& elements, const std::string& name)
{
    // A name that is not found gives the vector's size, which is not a valid index, so the result
    // has to be compared with the size before it is used.
    return static_cast<size_t>(std::find(elements.begin(), elements.end(), name) - elements.begin());
}

// The connection status as its element keeps it: the state words are the
// live client's only.
stIPC_WIFICONN_result storedStatus()
{
    // Serves as the expected record wherever a status has been through a document: after a whole
    // result is loaded and after the element alone is read. Further fields left out of the
    // document would have to be zeroed here as well.
    stIPC_WIFICONN_result r = featuretest::wifiConnStatus();
    r.set_valid(0);
    r.set_connecting(0);
    r.set_connected(0);
    r.set_ended(0);
    r.set_state(0);
    return r;
}

// A WiFi result kind: how a test of it is filled before it is saved.
struct SKind {
    const char* what;
    int type;
    // The folder of this type's documents. It leads to the stored result and also to the HTML page
    // written along with it.
    const char* typeKey;
    const char* golden;
    // Gets the result as its base class, so that both kinds fit into one table; the ARP wizard's
    // function casts down for what it needs beyond that.
    std::function<void(CKestaResult_IpTools&)> fill;
};

// The setup part goes in through setResult_meassetup() for both kinds. The measured part differs:
// the ping fills a single record in the store buffer, the ARP wizard adds host records one by one.
const SKind kKinds[] = {
    {"ping", 12101, "ipping-result", "wifi-ping-result.xml",
     [](CKestaResult_IpTools& r) {
         stIPC_PING_setup setup;
         setup.set_host("192.0.2.1");
         setup.set_number(4);
         setup.set_length(64);
         setup.set_timeout(2);
         r.setResult_meassetup(&setup);
         const stIPC_PING_result report = featuretest::wifiPingReport();
         // The report is copied straight over the store buffer, so the buffer of type 12101 has to
         // begin with a ping record and hold at least report.kSize bytes.
         std::memcpy(r.getStoreBuffPtr(), report.data(), report.kSize);
     }},
    {"ARP wizard", 12103, "iparpwiz-result", "wifi-arpwiz-result.xml",
     [](CKestaResult_IpTools& r) {
         // A cast to a reference throws std::bad_cast when the object is of another class, so a
         // wrong type number in this table stops the test instead of corrupting memory.
         auto& arp = dynamic_cast<CKestaResult_IpArpWiz&>(r);
         stIPC_ARPWIZ_setup setup;
         setup.set_timeout(3);
         setup.set_subbegin(1);
         setup.set_subend(2);
         arp.setResult_meassetup(&setup);
         arp.resetArpRecords(2);
         stIPC_ARPWIZ_record host;
         host.set_subindex(1);
         const uint8_t address[4] = {192, 0, 2, 1};
         host.set_dst_addr4(address);
         host.set_host_resp(850);
         arp.addArpRecord(0, host.data());
     }},
};

class WifiResult : public featuretest::WifiFixture {
protected:
    // The port's setup and status as the WiFi client holds them while a
    // test runs over the connection.
    void SetUp() override
    {
        // The base fixture goes first, because the objects below are made through it.
        featuretest::WifiFixture::SetUp();
        m_setup = make<CKestaProfile_NetSetup_wifi>(10101);
        // The defaults come before the sample connection, which is then laid over the WiFi part,
        // so the network part of the setup is filled as well.
        ASSERT_EQ(0, m_setup->initDefault());
        *m_setup->getPtr_WiFiPortSet() = featuretest::wifiConnSetup();
        std::unique_ptr<CStoreOBJ_base> status(m_manager->allocStoreOBJ(featuretest::kWifiPort, 12100));
        // Ownership moves from the base pointer to the typed one. If the type number gave another
        // class, the cast would yield null, and the assertion that follows stops before the
        // pointer is used.
        m_status.reset(dynamic_cast<CKestaResult_NetStat_wifi*>(status.release()));
        ASSERT_NE(nullptr, m_status);
        *m_status->getPtr_WiFiPortStat() = featuretest::wifiConnStatus();
        // A mark in the base's own network part, not the WiFi part. The reload test looks for it
        // again, to show that the base blocks are stored along with the port's.
        m_status->getPtr_IPv4()->set_allstep(KESTA_STEP_PASS);
    }
    // Builds a result in the order a run would: the tool's own data, then the connection's setup
    // and status, and finally the valid mark. The pointer is null if the type could not be made,
    // so a caller has to check it first.
    std::unique_ptr<CKestaResult_IpTools> tested(const SKind& kind)
    {
        auto r = make<CKestaResult_IpTools>(kind.type);
        if (!r)
            return r;
        kind.fill(*r);
        // Borrowed from the result, which keeps it; nothing here may delete it.
        CKestaResult_NetStat* own = r->getNetStatOBJ(1);
        // Both fills copy whole blocks, so this copy of the setup still holds the key. It is the
        // stored result that must come out without it.
        own->fillSetup(m_setup.get());
        own->fillResult(m_status.get());
        r->forceOBJValid(1);
        return r;
    }

    std::unique_ptr<CKestaProfile_NetSetup_wifi> m_setup;
    std::unique_ptr<CKestaResult_NetStat_wifi> m_status;
};

TEST_F(WifiResult, EachResultHoldsItsConnectionJustBeforeTheBaseBlocksAndLoadsItBack)
{
    for (const SKind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        auto r = tested(kind);
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(0, r->saveStore("demo"));
        const std::string path = resultPath(kind.typeKey, "demo");
        // The golden file fixes the whole document; the index checks below single out the one
        // order that matters and say so when it breaks.
        expectGolden(kind.golden, qotest::readFile(path));
        const std::vector<std::string> elements = kestatest::childElements(path);
        const size_t setup = indexOf(elements, "connsetup");
        const size_t status = indexOf(elements, "wificonnresult");
        // Index plus one has to be valid too, because the element after is read next. If connsetup
        // is missing from a document of five elements, its index is 5 and 6 < 5 fails here, before
        // any read past the end.
        ASSERT_LT(setup + 1, elements.size());
        ASSERT_LT(status + 1, elements.size());
        EXPECT_EQ("pppoe-setup", elements[setup + 1]) << "children of data, the port part first";
        EXPECT_EQ("pppoe-result", elements[status + 1]);

        auto back = make<CKestaResult_IpTools>(kind.type);
        ASSERT_EQ(0, back->loadStore("demo"));
        // No fill function was called on this result, so its connection can come only from the
        // document. The cast also shows that the load made a status of the WiFi kind, not a plain
        // one.
        auto* wifi = dynamic_cast<CKestaResult_NetStat_wifi*>(back->getNetStatOBJ(0));
        ASSERT_NE(nullptr, wifi);
        EXPECT_EQ(featuretest::kWifiPort, wifi->getStorePortID());
        // The sample setup with an empty key is what a stored result is expected to give back.
        // Comparing bytes covers the fields that have no check of their own.
        stIPC_WIFICONN_setup expected = featuretest::wifiConnSetup();
        expected.set_enckey("");
        EXPECT_EQ(bytes(expected), bytes(*wifi->getPortSetupCopy())) << "all but the key";
        EXPECT_EQ(bytes(storedStatus()), bytes(*wifi->getPtr_WiFiPortStat()));
        // The mark that SetUp() put into the base's network part.
        EXPECT_EQ(KESTA_STEP_PASS, wifi->getPtr_IPv4()->allstep());
    }
}

TEST_F(WifiResult, TheReportShowsTheAccessPointAndNeverTheKey)
{
    for (const SKind& kind : kKinds) {
        SCOPED_TRACE(kind.what);
        auto r = tested(kind);
        ASSERT_NE(nullptr, r);
        // Saving and loading run with their log captured, so the log texts can be searched for the
        // key further down.
        const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return r->saveStore("demo"); });
        ASSERT_EQ(0, save.ret) << save.log;
        auto back = make<CKestaResult_IpTools>(kind.type);
        const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return back->loadStore("demo"); });
        ASSERT_EQ(0, load.ret);
        // Read before reportInto() makes its own report, so this page must have been written along
        // with the stored result.
        const std::string copy =
            qotest::readFile(at(std::string("home/fileman/kesta/kesta-rslt/wifiport/") + kind.typeKey + "/demo.html"));
        const std::string html = reportInto(*back, "report.html");
        // The order is part of the check. The ESSID row appears twice, and only its place after
        // the one heading or the other tells the setup's row from the status's. In the setup the
        // key's cell shows stars, even though the loaded key is empty.
        expectInOrder(html,
                      {"<a id=\"envsetup-wificonnset\">WiFi Connect Setup</a>", "<td>ESSID</td><td>Lab-AP</td>",
                       "<td>Password</td><td>On</td><td>******</td>", "<td>Encryption Type</td><td>WPA2</td>",
                       "<a id=\"envresult-wificonnstat\">WiFi Connect Status</a>", "<td>ESSID</td><td>Lab-AP</td>",
                       "<td>BSSID</td><td>00:1A:2B:3C:4D:5E</td>", "<td>Channel</td><td>6</td>",
                       "<td>Encryption</td><td>WPA2</td>", "<td>Mode</td><td>Managed</td>"});
        EXPECT_NE(std::string::npos, copy.find("WiFi Connect Status")) << "the copy beside the result";
        const std::string text = qotest::readFile(resultPath(kind.typeKey, "demo"));
        EXPECT_NE(std::string::npos, text.find("enckey=\"\"")) << "a result keeps no key, not even sealed";
        // Five places are searched: the document, the HTML page beside it, the report, and the
        // logs of saving and loading.
        for (const std::string& where : {text, copy, html, save.log, load.log})
            EXPECT_EQ(std::string::npos, where.find("horse")) << where;
        // The key is dropped for the result alone. If the save emptied the caller's setup instead,
        // the connection's own profile would lose its key after the first stored test.
        EXPECT_EQ(featuretest::kWifiKey, m_setup->getPtr_WiFiPortSet()->enckey()) << "the setup keeps its key";
    }
}

TEST_F(WifiResult, FillSetupAndFillResultCopyTheWholeBlocksOfWifiKindsOnly)
{
    // Made directly and not through the manager, so it starts without a setup or a status of its
    // own.
    CKestaResult_NetStat_wifi status(featuretest::kWifiPort);
    *m_setup->getPtr_WiFiPortSet() = featuretest::patterned<stIPC_WIFICONN_setup>(3);
    *m_status->getPtr_WiFiPortStat() = featuretest::patterned<stIPC_WIFICONN_result>(4);
    EXPECT_EQ(0, status.fillSetup(m_setup.get()));
    EXPECT_EQ(0, status.fillResult(m_status.get()));
    // The byte patterns, seeds 3 and 4, cover the full records of 192 and 132 bytes, so a copy
    // that went field by field and missed one would show here.
    EXPECT_TRUE(featuretest::hasPattern(status.getPortSetupCopy()->data(), 192, 3));
    EXPECT_TRUE(featuretest::hasPattern(status.getPtr_WiFiPortStat()->data(), 132, 4));

    // Nothing from a null or another port's kind: the copies stay.
    CKestaProfile_NetSetup_EthComm ethernet(1002);
    // A real setup of another port's kind, so the calls below are refused for the kind and not for
    // an empty object.
    ethernet.initDefault();
    CKestaResult_NetStat_EthComm other(1002);
    // The result is 0 here as well, just as after a real copy, so the return value does not tell a
    // caller whether anything was taken over. The patterns checked afterwards do.
    for (CKestaProfile_NetSetup* profile :
         {static_cast<CKestaProfile_NetSetup*>(nullptr), static_cast<CKestaProfile_NetSetup*>(&ethernet)})
        EXPECT_EQ(0, status.fillSetup(profile));
    for (CKestaResult_NetStat* result :
         {static_cast<CKestaResult_NetStat*>(nullptr), static_cast<CKestaResult_NetStat*>(&other)})
        EXPECT_EQ(0, status.fillResult(result));
    EXPECT_TRUE(featuretest::hasPattern(status.getPortSetupCopy()->data(), 192, 3));
    EXPECT_TRUE(featuretest::hasPattern(status.getPtr_WiFiPortStat()->data(), 132, 4));
    // Cleaning up has to clear the WiFi blocks too, or an object used again would carry the
    // previous connection's data.
    status.cleanupOBJ();
    EXPECT_TRUE(featuretest::isZero(status.getPortSetupCopy()->data(), 192));
    EXPECT_TRUE(featuretest::isZero(status.getPtr_WiFiPortStat()->data(), 132));
}

TEST_F(WifiResult, TheConnectionStatusRoundTripsAndAbsentAttributesKeepTheirFields)
{
    const stIPC_WIFICONN_result status = featuretest::wifiConnStatus();
    // The status is written to a new document and read back from its text, so the reader sees what
    // a stored file would give it.
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_wificonnresult_v1(doc.data(), &status));
    expectInOrder(doc.text(), {"<wificonnresult", "essid=\"Lab-AP\"", "bssid=\"00:1A:2B:3C:4D:5E\"",
                               "frequency=\"2.437 GHz\"", "channel=\"6\"", "enctype=\"WPA2\"", "mode=\"Managed\"",
                               "cur_signal=\"-45\"", "cur_quality=\"70\"", "cur_noise=\"-95\""});
    stIPC_WIFICONN_result back;
    CDoc read(doc.text());
    EXPECT_EQ(0, mxml_load_wificonnresult_v1(read.data(), &back));
    // The state words are not among the stored attributes, so a fresh record has them at 0 after
    // reading, whatever the written status held.
    EXPECT_EQ(bytes(storedStatus()), bytes(back));

    // Reading into a record that is already filled: the element has two attributes, and just the
    // channel and the ESSID may change. The state words keep their values too, unlike in the fresh
    // record above. A caller that wants absent attributes to read as empty must clear the record
    // first.
    stIPC_WIFICONN_result kept = status;
    CDoc some("<data><wificonnresult channel=\"11\" essid=\"Cafe\"/></data>");
    EXPECT_EQ(0, mxml_load_wificonnresult_v1(some.data(), &kept));
    stIPC_WIFICONN_result expected = status;
    expected.set_channel(11);
    expected.set_essid("Cafe");
    EXPECT_EQ(bytes(expected), bytes(kept));

    expectGolden("wifi-connresult.html", htmlOf([&](FILE* f) { html_dumpresult_wificonn(&status, f, "", 4); }));
}

TEST_F(WifiResult, AScanOfThreeReadsBackItsRecordsWithTheReportWordsZero)
{
    stIPC_WIFISCAN_result header = featuretest::wifiScanHeader(3);
    header.set_flag_abort(1);
    // A word that must not survive the round trip: 77 goes in and 0 is expected back.
    header.set_reserved0(77);
    // The scan functions are given a bare pointer and no length, so a caller's array needs room
    // for KESTA_WIFI_MAX_APS records, the limit to which the count is held.
    stIPC_WIFISCAN_aprec records[KESTA_WIFI_MAX_APS];
    for (int i = 0; i < 3; ++i)
        records[i] = featuretest::wifiScanAp(i);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_wifiscanresult_v1(doc.data(), &header, nullptr, records));
    expectGolden("wifi-scanresult.xml", doc.text());

    // The targets are filled with a pattern beforehand. A 0 read below was therefore written by
    // the reader, and a byte that still has its pattern was left alone.
    stIPC_WIFISCAN_result back = featuretest::patterned<stIPC_WIFISCAN_result>(6);
    stIPC_WIFISCAN_aprec read[KESTA_WIFI_MAX_APS];
    for (auto& r : read)
        r = featuretest::patterned<stIPC_WIFISCAN_aprec>(8);
    CDoc parsed(doc.text());
    EXPECT_EQ(0, mxml_load_wifiscanresult_v1(parsed.data(), &back, nullptr, read));
    EXPECT_EQ(1, back.flag_valid());
    EXPECT_EQ(1, back.flag_pass());
    EXPECT_EQ(1, back.flag_abort());
    EXPECT_EQ(0, back.flag_fail());
    EXPECT_EQ(3, back.ap_number());
    EXPECT_EQ(0, back.reserved0());
    // Together with reserved0 this is one of the words the reader sets to 0 although the record
    // held something else before.
    EXPECT_EQ(0, back.record_num());
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        stIPC_WIFISCAN_aprec expected = records[i];
        EXPECT_EQ(bytes(expected), bytes(read[i]));
    }
    // With a count of 3 the records 0 to 2 are written, and the fourth must still have its
    // pattern.
    EXPECT_TRUE(featuretest::hasPattern(read[3].data(), 192, 8)) << "past the count nothing is touched";

    // An access point's absent attributes read 0: its record is zeroed.
    CDoc bare("<data><wifiscanresult ap_number=\"1\"><AP0 essid=\"Solo\"/></wifiscanresult></data>");
    // The same targets are used again, still full from the first scan, so the zeros must come from
    // this load. This differs from the connection status, where an absent attribute leaves its
    // field as it was.
    EXPECT_EQ(0, mxml_load_wifiscanresult_v1(bare.data(), &back, nullptr, read));
    stIPC_WIFISCAN_aprec solo;
    solo.set_essid("Solo");
    EXPECT_EQ(bytes(solo), bytes(read[0]));
    // The header's flag was 1 after the first scan and is absent here, so the header too reads 0
    // for what is missing.
    EXPECT_EQ(0, back.flag_valid());
}

TEST_F(WifiResult, AnAccessPointCountOutsideTheRoomIsHeldToIt)
{
    // Filled to the last record, because counts such as 1000 and 33 make the writer use all 32.
    stIPC_WIFISCAN_aprec records[KESTA_WIFI_MAX_APS];
    for (int i = 0; i < KESTA_WIFI_MAX_APS; ++i)
        records[i] = featuretest::wifiScanAp(i);
    // The cases sit on both sides of each limit: 33 is one too many, 32 just fits, -1 is one too
    // few. The smallest int is written as a difference because 2147483648 does not fit an int
    // before the minus sign applies.
    const struct {
        int count;
        int heldTo;
    } cases[] = {{1000, 32}, {33, 32}, {32, 32}, {-1, 0}, {-2147483647 - 1, 0}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(c.heldTo, kesta_wifi_ap_count(c.count));

        // In a record: the writer writes the count it holds to.
        stIPC_WIFISCAN_result header = featuretest::wifiScanHeader(0);
        // The raw count goes into the header after it was made, so the writer meets the number
        // unlimited and has to hold it by itself.
        header.set_ap_number(c.count);
        CNewDoc doc;
        ASSERT_EQ(0, mxml_save_wifiscanresult_v1(doc.data(), &header, nullptr, records));
        const std::string text = doc.text();
        EXPECT_NE(std::string::npos, text.find("ap_number=\"" + std::to_string(c.heldTo) + "\""));
        CDoc written(text);
        // For a count held to 32 the last element is AP31 and AP32 must be missing. For one held
        // to 0 the name becomes AP-1, which is never written, so the expected answer is that
        // nothing is found.
        const std::string last = "AP" + std::to_string(c.heldTo - 1);
        EXPECT_EQ(c.heldTo > 0, kestamxml_find(written.data(), last.c_str()) != nullptr);
        const std::string past = "AP" + std::to_string(c.heldTo);
        EXPECT_EQ(nullptr, kestamxml_find(written.data(), past.c_str()));

        // In a document: the reader reads as many records.
        std::string body = "<data><wifiscanresult ap_number=\"" + std::to_string(c.count) + "\">";
        // Forty elements are more than the room, so a reader that followed the elements or the raw
        // count of 1000 would go past 32. The channel is the index plus one, which shows that each
        // record came from its own element.
        for (int i = 0; i < 40; ++i)
            body += "<AP" + std::to_string(i) + " channel=\"" + std::to_string(i + 1) + "\"/>";
        CDoc parsed(body + "</wifiscanresult></data>");
        stIPC_WIFISCAN_result back;
        // One record more than the limit. At 32 records read[32] serves as the guard behind the
        // room, and at 0 it is read[0], which must then be untouched.
        std::vector<stIPC_WIFISCAN_aprec> read(KESTA_WIFI_MAX_APS + 1, featuretest::patterned<stIPC_WIFISCAN_aprec>(2));
        EXPECT_EQ(0, mxml_load_wifiscanresult_v1(parsed.data(), &back, nullptr, read.data()));
        EXPECT_EQ(c.heldTo, back.ap_number());
        for (int i = 0; i < c.heldTo; ++i)
            EXPECT_EQ(i + 1, read[i].channel()) << i;
        EXPECT_TRUE(featuretest::hasPattern(read[c.heldTo].data(), 192, 2)) << "nothing past the room";

        // In the table: as many rows.
        const std::string table =
            htmlOf([&](FILE* f) { html_dumpresult_wifiscan(&header, c.count, records, f, "", 4); });
        // Counts the row openings, moving on one character after each hit. The heading opens in
        // the same way, so 1000 gives 33 rows and a negative count gives 1.
        size_t rows = 0;
        for (size_t at = table.find("\t<tr><font"); at != std::string::npos; at = table.find("\t<tr><font", at + 1))
            ++rows;
        EXPECT_EQ(static_cast<size_t>(c.heldTo) + 1, rows) << "the heading and one row a record";
    }
}

TEST_F(WifiResult, TheScanTableEscapesWhatTheAirSends)
{
    stIPC_WIFISCAN_aprec records[3];
    for (int i = 0; i < 3; ++i)
        records[i] = featuretest::wifiScanAp(i);
    // Has the characters that mean something in HTML: angle brackets, an ampersand and quotes. The
    // ESSID and signal texts come from other stations and must not be able to put markup into the
    // report.
    records[1].set_essid("<b>&\"x\"");
    records[2].set_str_signal("<i>-70</i>");
    // Written as raw bytes, so that all 32 octets of the ESSID are used and no zero ends them. The
    // table has to stop at the field's width; a plain string read would run on into the next
    // field.
    std::memset(records[0].data() + records[0].essid_offset, 'E', 32);
    const stIPC_WIFISCAN_result header = featuretest::wifiScanHeader(3);
    const std::string table = htmlOf([&](FILE* f) { html_dumpresult_wifiscan(&header, 3, records, f, "", 3); });
    expectGolden("wifi-scanresult.html", table);
    EXPECT_NE(std::string::npos, table.find("<td>&lt;b&gt;&amp;&quot;x&quot;</td>"));
    EXPECT_EQ(std::string::npos, table.find("<b>"));
    EXPECT_NE(std::string::npos, table.find("<td>" + std::string(32, 'E') + "</td>")) << "all 32 octets";
    // A count of 3 with a null record pointer must give the heading alone: the pointer counts for
    // more than the number.
    EXPECT_EQ(std::string("<table border=\"1\">\n\t<tr><font size=\"3\"> <th>ESSID</th><th>Enc</th><th>Signal</th>"
                          "<th>Channel</th><th>BSSID</th></font></tr>\n</table>"),
              htmlOf([&](FILE* f) { html_dumpresult_wifiscan(&header, 3, nullptr, f, "", 3); }))
        << "no records, no rows";
}

}  // namespace
