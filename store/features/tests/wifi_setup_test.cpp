// The WiFi setups: the scan profile and its document checks, the scan
// switch in every stored form, the connection setup's element (encryption
// flag, BSSID, ESSID of full width, texts cut to their fields), the port's
// network setup with its connection block, and the key, which is stored
// sealed and never shown or logged.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaWifiRecords.h"
#include "store/features/KestaWifiXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/TextChecks.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/features/tests/support/WifiReports.h"
#include "store/features/tests/support/WifiTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using featuretest::bytes;
using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::expectGolden;
using featuretest::expectInOrder;
using featuretest::htmlOf;
using featuretest::kWifiKey;

// The text stops inside the data start tag, so a caller has to add the type and version attributes
// and the closing bracket. The network setup documents further down start with it too, as both
// kinds carry port="wifiport".
const char* const kScanHead = "<?xml version=\"1.0\"?><data port=\"wifiport\" ";

// The two path helpers name the place where loadStore and saveStore of the matching profile look.
// A document planted there is what the next load reads, and what a save wrote can be read back
// from there as raw text.
class WifiSetup : public featuretest::WifiFixture {
protected:
    std::string scanPath(const std::string& name) const { return profilePath("wifiport-scan", name); }
    std::string netPath(const std::string& name) const { return profilePath("network-setup", name); }
    // A WiFi network setup with the defaults, the fixture's connection
    // setup and a host name of its own in the IPv4 block.
    std::unique_ptr<CKestaProfile_NetSetup_wifi> joined()
    {
        auto net = make<CKestaProfile_NetSetup_wifi>(10101);
        // EXPECT is used because a gtest ASSERT returns without a value and does not compile in a
        // function that returns a pointer. A failed default setup is therefore reported, and the
        // helper still goes on.
        EXPECT_EQ(0, net->initDefault());
        *net->getPtr_WiFiPortSet() = featuretest::wifiConnSetup();
        // The host name is set to a text of its own so that a round trip can tell an IPv4 block
        // that was read back from one that merely holds its defaults.
        net->getPtr_IPv4()->set_with_dhcpopt_hostname(1);
        net->getPtr_IPv4()->set_dhcpopt_hostname("wifi-unit");
        return net;
    }
};

// Three starting points are kept apart: defaults with no document, an element that lacks
// attributes, and a document that lacks the element. The value 15 comes from the reader in the
// second case alone; initDefault leaves the timeout at 0.
TEST_F(WifiSetup, AScanSetupWithoutTimeoutReadsFifteenAndANewProfileIsZero)
{
    auto fresh = make<CKestaProfile_WiFiScanSetup>(10210);
    ASSERT_EQ(0, fresh->initDefault());
    EXPECT_TRUE(featuretest::isZero(fresh->getStoreBuffPtr(), 40)) << "timeout 0 without a file";

    // Neither timeout nor switch is given, so the load has to supply both: 15 for the timeout and
    // 1 for the switch.
    plant(scanPath("older"),
          std::string(kScanHead) + "type=\"wifiscansetup\" version=\"1.0\"><scansetup essid=\"Lab\"/></data>");
    auto older = make<CKestaProfile_WiFiScanSetup>(10210);
    ASSERT_EQ(0, older->loadStore("older"));
    const auto& s = *static_cast<stIPC_WIFISCAN_setup*>(older->getStoreBuffPtr());
    EXPECT_EQ(15, s.timeout());
    EXPECT_EQ("Lab", s.essid());
    EXPECT_EQ(1, s.scan_switch()) << "an absent switch";

    // The record starts with values that no default would produce. If the reader applied its
    // fallbacks without finding a scansetup element, the timeout would turn from 9 into 15.
    stIPC_WIFISCAN_setup kept;
    kept.set_essid("kept");
    kept.set_timeout(9);
    CDoc empty("<data><other/></data>");
    EXPECT_EQ(0, mxml_load_scansetup_v1(empty.data(), &kept));
    EXPECT_EQ("kept", kept.essid()) << "no element, nothing read";
    EXPECT_EQ(9, kept.timeout());
}

TEST_F(WifiSetup, AScanSetupSavedAndLoadedGivesBackItsRecord)
{
    auto scan = make<CKestaProfile_WiFiScanSetup>(10210);
    ASSERT_EQ(0, scan->initDefault());
    auto& s = *static_cast<stIPC_WIFISCAN_setup*>(scan->getStoreBuffPtr());
    // The ampersand and the angle brackets have to be escaped in the file and come back unchanged,
    // otherwise the document would not parse or the name would differ.
    s.set_essid("Guest & <Lab>");
    s.set_timeout(30);
    ASSERT_EQ(0, scan->saveStore("guest"));
    EXPECT_EQ((std::vector<std::string>{"port=wifiport", "type=wifiscansetup", "version=1.0"}),
              kestatest::attributes(scanPath("guest"), "data"));
    // The list is compared in document order. The switch has to be written even when it is 0,
    // because an absent switch reads as 1 and the setup would come back switched on.
    EXPECT_EQ((std::vector<std::string>{"switch=0", "essid=Guest & <Lab>", "timeout=30"}),
              kestatest::attributes(scanPath("guest"), "scansetup"));
    auto back = make<CKestaProfile_WiFiScanSetup>(10210);
    ASSERT_EQ(0, back->loadStore("guest"));
    // Whole records are compared byte by byte, so a field that was added to the record but not to
    // the writer and the reader shows up here once it holds a value other than its default.
    EXPECT_EQ(bytes(s), bytes(*static_cast<stIPC_WIFISCAN_setup*>(back->getStoreBuffPtr())));
    EXPECT_EQ(std::string::npos, reportInto(*back, "scan.html").find("<table")) << "the page frame alone";
}

// The type and version on the root element decide whether the scan profile takes a document. Both
// must be there and match exactly, including case. A refusal is a return of -1 with the record
// still zero and the stored file unchanged.
TEST_F(WifiSetup, TheScanProfileRefusesAnotherTypeOrVersionAndLeavesTheFile)
{
    const struct {
        const char* what;
        const char* root;
    } cases[] = {
        {"another type", "type=\"netsetup\" version=\"1.0\""},
        {"another version", "type=\"wifiscansetup\" version=\"2.0\""},
        {"an empty type", "type=\"\" version=\"1.0\""},
        {"an empty version", "type=\"wifiscansetup\" version=\"\""},
        {"no type", "version=\"1.0\""},
        {"no version", "type=\"wifiscansetup\""},
        {"the type in capitals", "type=\"WIFISCANSETUP\" version=\"1.0\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The scansetup element is a good one in each row, so the root attributes are the sole
        // reason for a refusal. Its timeout of 4 would show in the record if the element were read
        // before the check.
        const std::string text = std::string(kScanHead) + c.root + "><scansetup essid=\"x\" timeout=\"4\"/></data>";
        plant(scanPath("odd"), text);
        // A new profile is made for each row, so a record filled by one row cannot pass for the
        // result of the next.
        auto scan = make<CKestaProfile_WiFiScanSetup>(10210);
        EXPECT_EQ(-1, scan->loadStore("odd"));
        EXPECT_TRUE(featuretest::isZero(scan->getStoreBuffPtr(), 40));
        EXPECT_EQ(text, qotest::readFile(scanPath("odd")));
    }
    // This is the counterpart to the table: the same timeout under the right type and version does
    // load, which shows that the rows above fail because of their root element.
    plant(scanPath("good"),
          std::string(kScanHead) + "type=\"wifiscansetup\" version=\"1.0\"><scansetup timeout=\"4\"/></data>");
    auto good = make<CKestaProfile_WiFiScanSetup>(10210);
    ASSERT_EQ(0, good->loadStore("good"));
    EXPECT_EQ(4, static_cast<stIPC_WIFISCAN_setup*>(good->getStoreBuffPtr())->timeout());
}

TEST_F(WifiSetup, TheScanSwitchIsWrittenAsANumberAndReadInEveryOlderForm)
{
    // The 7 shows that the switch is kept as a plain number and not reduced to on or off: it is
    // written as switch="7" and reads back as 7.
    for (int value : {1, 0, 7}) {
        SCOPED_TRACE(value);
        stIPC_WIFISCAN_setup s;
        s.set_scan_switch(value);
        CNewDoc doc;
        ASSERT_EQ(0, mxml_save_scansetup_v1(doc.data(), &s));
        EXPECT_NE(std::string::npos, doc.text().find("switch=\"" + std::to_string(value) + "\"")) << doc.text();
        stIPC_WIFISCAN_setup back;
        // No document here holds 99, so a reader that left the field alone would be noticed, also
        // where the expected value is 0.
        back.set_scan_switch(99);
        CDoc read(doc.text());
        EXPECT_EQ(0, mxml_load_scansetup_v1(read.data(), &back));
        EXPECT_EQ(value, back.scan_switch());
    }
    const struct {
        const char* attr;
        // An absent switch and an unreadable one differ: without the attribute the result is 1,
        // while "x" is not a number and gives 0. The words on and off give 1 and 0, and "12" stays
        // 12.
        int reads;
    } older[] = {{"switch=\"on\"", 1}, {"switch=\"off\"", 0}, {"", 1}, {"switch=\"12\"", 12}, {"switch=\"x\"", 0}};
    for (const auto& c : older) {
        SCOPED_TRACE(c.attr);
        CDoc doc(std::string("<data><scansetup ") + c.attr + "/></data>");
        stIPC_WIFISCAN_setup s;
        s.set_scan_switch(99);
        EXPECT_EQ(0, mxml_load_scansetup_v1(doc.data(), &s));
        EXPECT_EQ(c.reads, s.scan_switch());
    }
}

// Anything but the lower-case word on counts as off, an absent attribute included. This differs
// from the scan switch, which reads as 1 when absent and also accepts numbers.
TEST_F(WifiSetup, EncryptionReadsOnOnlyFromOn)
{
    const struct {
        const char* attr;
        int reads;
    } cases[] = {{"with_enc=\"on\"", 1}, {"with_enc=\"yes\"", 0}, {"with_enc=\"off\"", 0},
                 {"with_enc=\"ON\"", 0}, {"with_enc=\"1\"", 0},   {"", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.attr);
        CDoc doc(std::string("<data><connsetup ") + c.attr + "/></data>");
        // The record starts with encryption on, so a 0 afterwards was set by the reader and is not
        // just a field that was never touched.
        stIPC_WIFICONN_setup s = featuretest::wifiConnSetup();
        EXPECT_EQ(0, mxml_load_connsetup_v1(doc.data(), &s));
        EXPECT_EQ(c.reads, s.with_enc());
    }
}

TEST_F(WifiSetup, AConnectionSetupRoundTripsAndAbsentAttributesKeepTheirFields)
{
    const stIPC_WIFICONN_setup s = featuretest::wifiConnSetup();
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_connsetup_v1(doc.data(), &s));
    const std::string text = doc.text();
    // The key is checked by its prefix alone. That the rest of the sealed text opens to the same
    // key follows from the byte comparison of the two records below.
    expectInOrder(text, {"<connsetup essid=\"Lab-AP\"", "bssid=\"00-1A-2B-3C-4D-5E\"", "mode=\"Managed\"",
                         "with_enc=\"on\"", "enctype=\"WPA2\"", "enckey=\"enc1:"});
    stIPC_WIFICONN_setup back;
    CDoc read(text);
    EXPECT_EQ(0, mxml_load_connsetup_v1(read.data(), &back));
    // The target record starts out empty, so equal bytes mean that each field came from the
    // document, the BSSID and the opened key among them.
    EXPECT_EQ(bytes(s), bytes(back));

    // Only the flag reads as off; everything else stays.
    stIPC_WIFICONN_setup kept = s;
    // The element is present but has no attributes. The flag is then set to 0, as an absent
    // with_enc means off, while the ESSID, BSSID, mode, type and key keep what the record held
    // before.
    CDoc bare("<data><connsetup/></data>");
    EXPECT_EQ(0, mxml_load_connsetup_v1(bare.data(), &kept));
    stIPC_WIFICONN_setup expected = s;
    expected.set_with_enc(0);
    EXPECT_EQ(bytes(expected), bytes(kept));
}

// A BSSID is six groups of one or two hex digits in either case, with nothing before or after. The
// connection setup separates them with dashes and the connection status with colons, and neither
// accepts the other's form. A text that breaks the rule must not change a single byte.
TEST_F(WifiSetup, ABssidThatIsNotSixGroupsOfItsFormLeavesTheBytes)
{
    // The pattern is shifted against the texts, so a partly stored address is visible. If "00-11"
    // were written up to where it ends, the first two bytes would turn from 11 22 into 00 11.
    const uint8_t kept[6] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
    const struct {
        const char* element;
        const char* text;
        std::vector<uint8_t> reads;  // empty: kept
    } cases[] = {
        {"connsetup", "00-11", {}},
        {"connsetup", "00:11:22:33:44:55", {}},
        {"connsetup", "00-11-22-33-44-55-66", {}},
        {"connsetup", "00-11-22-33-44-5G", {}},
        {"connsetup", "00-11-22-33-44-", {}},
        {"connsetup", "001-1-2-3-4-5", {}},
        {"connsetup", "00-11-22-33-44-55 ", {}},
        {"connsetup", "", {}},
        {"connsetup", "0-1-2-3-4-f", {0, 1, 2, 3, 4, 0x0F}},
        {"connsetup", "aa-BB-cc-DD-ee-FF", {0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF}},
        {"wificonnresult", "00-11-22-33-44-55", {}},
        {"wificonnresult", "00:11", {}},
        {"wificonnresult", "0a:0b:0c:0d:0e:0f", {0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.element) + " " + c.text);
        CDoc doc(std::string("<data><") + c.element + " bssid=\"" + c.text + "\"/></data>");
        // The pointer refers into one of the two records. Both are declared outside the branches
        // so that it is still valid at the comparison after them.
        const uint8_t* at = nullptr;
        stIPC_WIFICONN_setup setup;
        stIPC_WIFICONN_result status;
        if (std::strcmp(c.element, "connsetup") == 0) {
            setup.set_bssid(kept);
            EXPECT_EQ(0, mxml_load_connsetup_v1(doc.data(), &setup));
            at = setup.bssid();
        } else {
            status.set_bssid(kept);
            EXPECT_EQ(0, mxml_load_wificonnresult_v1(doc.data(), &status));
            at = status.bssid();
        }
        const std::vector<uint8_t> expected = c.reads.empty() ? std::vector<uint8_t>(kept, kept + 6) : c.reads;
        EXPECT_EQ(expected, std::vector<uint8_t>(at, at + 6));
    }
}

// An ESSID field of 32 octets and no terminator: written whole, read back
// whole, and no byte of the field after it taken along.
TEST_F(WifiSetup, AnEssidOfThirtyTwoOctetsKeepsThemAllInEveryRecord)
{
    // The 32 characters fill the field exactly. The longer text has 37 and is used further down to
    // check the cut on reading.
    const std::string full(32, 'E');
    const std::string longer = full + "-more";
    struct SCase {
        const char* what;
        // Each function puts the ESSID into its own kind of record, writes that to a new document,
        // reads it into a second record and returns the ESSID found there. The shared loop then
        // needs just one comparison.
        std::function<std::string(const std::string& essid)> roundTrip;
    };
    const SCase cases[] = {
        {"connsetup",
         [](const std::string& essid) {
             stIPC_WIFICONN_setup s = featuretest::wifiConnSetup();
             // Copying into the raw field fills all 32 octets and leaves no terminator, so the
             // writer has to stop at the width of the field. The minimum keeps the copy from
             // running into the field that follows.
             std::memcpy(s.data() + s.essid_offset, essid.data(), std::min<size_t>(32, essid.size()));
             CNewDoc doc;
             mxml_save_connsetup_v1(doc.data(), &s);
             stIPC_WIFICONN_setup back;
             CDoc read(doc.text());
             mxml_load_connsetup_v1(read.data(), &back);
             EXPECT_EQ("Managed", back.mode()) << "the next field is its own";
             return back.essid();
         }},
        {"scansetup",
         [](const std::string& essid) {
             stIPC_WIFISCAN_setup s;
             std::memcpy(s.data() + s.essid_offset, essid.data(), std::min<size_t>(32, essid.size()));
             // Each byte of this number is the letter A and none is zero. If the writer read on
             // past the ESSID into the timeout, letters A would appear at the end of the returned
             // name.
             s.set_timeout(0x41414141);
             CNewDoc doc;
             mxml_save_scansetup_v1(doc.data(), &s);
             stIPC_WIFISCAN_setup back;
             CDoc read(doc.text());
             mxml_load_scansetup_v1(read.data(), &back);
             return back.essid();
         }},
        {"wificonnresult",
         [](const std::string& essid) {
             stIPC_WIFICONN_result r = featuretest::wifiConnStatus();
             std::memcpy(r.data() + r.essid_offset, essid.data(), std::min<size_t>(32, essid.size()));
             CNewDoc doc;
             mxml_save_wificonnresult_v1(doc.data(), &r);
             stIPC_WIFICONN_result back;
             CDoc read(doc.text());
             mxml_load_wificonnresult_v1(read.data(), &back);
             EXPECT_EQ("Managed", back.mode());
             return back.essid();
         }},
        {"AP0",
         [](const std::string& essid) {
             stIPC_WIFISCAN_result header = featuretest::wifiScanHeader(1);
             // The writer and the reader take the access points as a bare pointer, so the arrays
             // have the full KESTA_WIFI_MAX_APS records although only the first one is filled and
             // checked.
             stIPC_WIFISCAN_aprec ap[KESTA_WIFI_MAX_APS];
             ap[0] = featuretest::wifiScanAp(0);
             std::memcpy(ap[0].data() + ap[0].essid_offset, essid.data(), std::min<size_t>(32, essid.size()));
             CNewDoc doc;
             mxml_save_wifiscanresult_v1(doc.data(), &header, nullptr, ap);
             stIPC_WIFISCAN_aprec back[KESTA_WIFI_MAX_APS];
             CDoc read(doc.text());
             mxml_load_wifiscanresult_v1(read.data(), &header, nullptr, back);
             EXPECT_EQ("Master", back[0].mode());
             return back[0].essid();
         }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(full, c.roundTrip(full));
    }
    // A longer text in a file is cut to the field.
    CDoc doc("<data><connsetup essid=\"" + longer + "\" mode=\"Managed-and-more\" enctype=\"WPA2-PSK-CCMP\"/></data>");
    // The ESSID may use its whole width, so 32 of the 37 characters remain. The mode and the
    // encryption type give one octet to the terminator: seven characters stay, which turns
    // "WPA2-PSK-CCMP" into "WPA2-PS".
    stIPC_WIFICONN_setup s;
    mxml_load_connsetup_v1(doc.data(), &s);
    EXPECT_EQ(full, s.essid());
    EXPECT_EQ("Managed", s.mode()) << "other texts keep their terminator";
    EXPECT_EQ("WPA2-PS", s.enctype());
    // A character the cut would split is left out whole.
    CDoc utf8("<data><connsetup essid=\"" + std::string(31, 'E') + "\xC3\xA9\"/></data>");
    // The accented letter takes octets 32 and 33. A plain cut at 32 would keep its first half, so
    // the result ends after 31. The record still held 32 letters from the step before, so the last
    // octet has to be cleared as well.
    mxml_load_connsetup_v1(utf8.data(), &s);
    EXPECT_EQ(std::string(31, 'E'), s.essid());
}

// The two sides treat missing arguments differently: a writer returns -1 and adds no element,
// while a reader returns 0, the same as for a document that lacks its element.
TEST_F(WifiSetup, WritersRefuseWhatIsMissingAndReadersIgnoreIt)
{
    CNewDoc doc;
    const stIPC_WIFISCAN_setup scan;
    const stIPC_WIFICONN_setup conn;
    const stIPC_WIFICONN_result status;
    const stIPC_WIFISCAN_result header;
    const struct {
        const char* what;
        int ret;
    } cases[] = {
        {"scan setup without node", mxml_save_scansetup_v1(nullptr, &scan)},
        {"scan setup without record", mxml_save_scansetup_v1(doc.data(), nullptr)},
        {"connection setup without node", mxml_save_connsetup_v1(nullptr, &conn)},
        {"connection setup without record", mxml_save_connsetup_v1(doc.data(), nullptr)},
        {"connection status without node", mxml_save_wificonnresult_v1(nullptr, &status)},
        {"connection status without record", mxml_save_wificonnresult_v1(doc.data(), nullptr)},
        {"scan result without node", mxml_save_wifiscanresult_v1(nullptr, &header, nullptr, nullptr)},
        {"scan result without header", mxml_save_wifiscanresult_v1(doc.data(), nullptr, nullptr, nullptr)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(-1, c.ret);
    }
    EXPECT_EQ(nullptr, mxmlGetFirstChild(doc.data())) << "nothing written";
    EXPECT_EQ(0, mxml_load_scansetup_v1(nullptr, nullptr));
    EXPECT_EQ(0, mxml_load_connsetup_v1(doc.data(), nullptr));
    EXPECT_EQ(0, mxml_load_wificonnresult_v1(nullptr, nullptr));
    EXPECT_EQ(0, mxml_load_wifiscanresult_v1(doc.data(), nullptr, nullptr, nullptr));
}

// One save and one load carry the connection block and the blocks of the base setup through the
// same file. The two records are then compared block by block.
TEST_F(WifiSetup, TheNetworkSetupKeepsItsPortBlockAndTheBaseBlocksPrivately)
{
    auto net = joined();
    ASSERT_EQ(0, net->saveStore("office"));
    const std::string path = netPath("office");
    struct stat st;
    ASSERT_EQ(0, ::stat(path.c_str(), &st));
    // The file holds the connection key, so nobody but its owner may read or write it.
    EXPECT_EQ(0600u, st.st_mode & 0777);
    // The order counts: the port's own block comes first, then the blocks of the base setup.
    EXPECT_EQ((std::vector<std::string>{"wificonn", "pppoe", "ipv4", "ipv6"}), kestatest::childElements(path));
    EXPECT_EQ((std::vector<std::string>{"port=wifiport", "type=netsetup", "version=1.0"}),
              kestatest::attributes(path, "data"));

    auto back = make<CKestaProfile_NetSetup_wifi>(10101);
    ASSERT_EQ(0, back->loadStore("office"));
    EXPECT_EQ(bytes(*net->getPtr_WiFiPortSet()), bytes(*back->getPtr_WiFiPortSet()));
    EXPECT_EQ(bytes(*net->getPtr_IPv4()), bytes(*back->getPtr_IPv4()));
    EXPECT_EQ("wifi-unit", back->getPtr_IPv4()->dhcpopt_hostname());
    EXPECT_EQ(nullptr, back->getPtr_PortSet()) << "no Ethernet block on the WiFi port";
    EXPECT_EQ(std::string::npos, reportInto(*back, "net.html").find("<table")) << "the page frame alone";
    // The buffer starts with a text so that the failing call can be seen to empty it. A caller
    // that ignores the -1 then gets an empty title and not leftover characters.
    char title[512] = "x";
    EXPECT_EQ(-1, back->getDocIndexTitle(title));
    EXPECT_STREQ("", title);
    EXPECT_EQ(0, back->getDocTitle(title));
    EXPECT_STREQ("Network Setup", title);
}

// The connection setup is looked for inside wificonn and nowhere else. As long as none is found
// there, the whole block stays as it was, the encryption flag included, and the load still returns
// 0.
TEST_F(WifiSetup, ADocumentWithoutWificonnLeavesThePortBlockAndNeverFails)
{
    auto net = joined();
    const stIPC_WIFICONN_setup before = *net->getPtr_WiFiPortSet();
    const struct {
        const char* what;
        const char* body;
    } cases[] = {
        {"no wificonn", "<ipv4><ipsetup/></ipv4>"},
        {"connsetup outside wificonn", "<connsetup essid=\"stray\" with_enc=\"off\"/>"},
        {"an empty wificonn", "<wificonn/>"},
        {"nothing at all", ""},
    };
    // One profile goes through all the rows, so a change made by any of them would also show in
    // those after it. The second row would alter both the ESSID and the flag if a connsetup
    // directly under the root were taken.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDoc doc(std::string("<data type=\"netsetup\" version=\"1.0\">") + c.body + "</data>");
        EXPECT_EQ(0, net->onLoadImpl(doc.data(), "x", "netsetup", "1.0"));
        EXPECT_EQ(bytes(before), bytes(*net->getPtr_WiFiPortSet()));
    }
    // A type and version that are not those of a network setup do not stop the read, unlike in the
    // scan profile. The new ESSID arrives, and the flag drops to 0 because this connsetup has no
    // with_enc.
    CDoc other("<data type=\"voip-check-setup\" version=\"9\"><wificonn><connsetup essid=\"Cafe\"/></wificonn></data>");
    EXPECT_EQ(0, net->onLoadImpl(other.data(), "x", "voip-check-setup", "9")) << "a WiFi network setup never fails";
    EXPECT_EQ("Cafe", net->getPtr_WiFiPortSet()->essid());
    EXPECT_EQ(0, net->getPtr_WiFiPortSet()->with_enc());
}

// The save and the load run with their log captured. The same search then goes over the raw file,
// both logs, the page and the setup table, so each place where the key could appear as text is
// covered.
TEST_F(WifiSetup, TheKeyIsStoredSealedAndNeverShownOrLogged)
{
    auto net = joined();
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return net->saveStore("office"); });
    ASSERT_EQ(0, save.ret) << save.log;
    const std::string text = qotest::readFile(netPath("office"));
    EXPECT_NE(std::string::npos, text.find("enckey=\"enc1:")) << text;

    auto back = make<CKestaProfile_NetSetup_wifi>(10101);
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return back->loadStore("office"); });
    ASSERT_EQ(0, load.ret);
    // The loaded record must hold the real key. Without this check the searches below would also
    // pass if the key had simply been lost on the way.
    EXPECT_EQ(kWifiKey, back->getPtr_WiFiPortSet()->enckey());
    const std::string html = reportInto(*back, "net.html");
    // The table is written directly from the record because the profile's own report contains no
    // table, and the row for the password could not be checked there.
    const std::string table = htmlOf([&](FILE* f) { html_dumpsetup_wificonn(back->getPtr_WiFiPortSet(), f, "", 4); });
    EXPECT_NE(std::string::npos, table.find("<td>Password</td><td>On</td><td>******</td>"));
    for (const std::string& where : {text, save.log, load.log, html, table})
        EXPECT_EQ(std::string::npos, where.find("horse")) << where;
}

// The prefix enc1: decides how a stored key is read. Text without it is taken as it stands; text
// with it has to open, and if it does not, the key becomes empty while the load still returns 0.
TEST_F(WifiSetup, APlainOlderKeyLoadsAndOneThatDoesNotOpenLoadsEmpty)
{
    // The text ends inside the connsetup tag, so each document below adds its own key attributes
    // and closes the elements.
    const std::string head =
        std::string(kScanHead) + "type=\"netsetup\" version=\"1.0\"><wificonn><connsetup essid=\"Lab\" ";
    plant(netPath("older"), head + "with_enc=\"on\" enckey=\"plain-older\"/></wificonn></data>");
    auto older = make<CKestaProfile_NetSetup_wifi>(10101);
    ASSERT_EQ(0, older->loadStore("older"));
    EXPECT_EQ("plain-older", older->getPtr_WiFiPortSet()->enckey());

    // The order matters: the setup is sealed with the first key file, and only then is that file
    // replaced by one with other octets. The stored text is intact but no longer opens. Mode 0600
    // keeps the new file usable, so the content is the one thing that differs.
    ASSERT_EQ(0, joined()->saveStore("sealed"));
    ASSERT_EQ(0, ::unlink(keyFile().c_str()));
    qotest::writeFile(keyFile(), std::string(32, 'o'), 0600);
    auto other = make<CKestaProfile_NetSetup_wifi>(10101);
    const storetest::Outcome load = storetest::runLogged("loadStore", [&] { return other->loadStore("sealed"); });
    ASSERT_EQ(0, load.ret);
    EXPECT_EQ("", other->getPtr_WiFiPortSet()->enckey());
    EXPECT_EQ("Lab-AP", other->getPtr_WiFiPortSet()->essid()) << "the rest loads";
    EXPECT_EQ(std::string::npos, load.log.find("horse"));

    // The prefix is there but what follows does not open. The result must be empty; handing out
    // "enc1:AAAA" as a plain key would be wrong.
    plant(netPath("cut"), head + "enckey=\"enc1:AAAA\"/></wificonn></data>");
    auto cut = make<CKestaProfile_NetSetup_wifi>(10101);
    ASSERT_EQ(0, cut->loadStore("cut"));
    EXPECT_EQ("", cut->getPtr_WiFiPortSet()->enckey());
}

// A save that cannot seal the key has to fail as a whole. It must neither fall back to storing the
// key in clear text nor damage a setup that was stored earlier under the same name.
TEST_F(WifiSetup, WithoutAUsableKeyTheSaveFailsAndWritesNothing)
{
    ASSERT_EQ(0, joined()->saveStore("office"));
    const std::string before = qotest::readFile(netPath("office"));
    // The content of the key file stays the same; mode 0644, which lets others read it, is enough
    // to make it unusable.
    ASSERT_EQ(0, ::chmod(keyFile().c_str(), 0644));
    auto net = joined();
    // The first name already has a stored setup that must survive, and the second has none and
    // must not come into being.
    for (const char* name : {"office", "fresh"}) {
        SCOPED_TRACE(name);
        const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return net->saveStore(name); });
        EXPECT_EQ(-1, save.ret);
        EXPECT_EQ(std::string::npos, save.log.find("horse"));
    }
    EXPECT_EQ(before, qotest::readFile(netPath("office"))) << "the stored one stays";
    EXPECT_NE(0, ::access(netPath("fresh").c_str(), F_OK));
    // Looking at the whole directory also catches a temporary file that a failed save left behind
    // under some other name.
    for (const std::string& name : namesIn(at("home/kesta/kesta-prof/wifiport/network-setup")))
        EXPECT_EQ("office", name);

    // Without a key the connection setup is no secret and is saved.
    net->getPtr_WiFiPortSet()->set_enckey("");
    // The key file still has mode 0644 here, so this save succeeds only because there is nothing
    // to seal.
    EXPECT_EQ(0, net->saveStore("open"));
}

TEST_F(WifiSetup, TheSetupTablesShowTheKeyOnlyAsStars)
{
    stIPC_WIFICONN_setup on = featuretest::wifiConnSetup();
    // The quotes, the ampersand and the angle brackets have a meaning in HTML, so the stored page
    // also fixes how the table escapes them.
    on.set_essid("Lab \"5\" & <Co>");
    const std::string withKey = htmlOf([&](FILE* f) { html_dumpsetup_wificonn(&on, f, "a", 4); });
    expectGolden("wifi-connsetup-on.html", withKey);
    EXPECT_EQ(std::string::npos, withKey.find("horse"));
    stIPC_WIFICONN_setup off = on;
    // With the flag at 0 the password row says Off and the row for the encryption type is left
    // out, although the copied record still holds a type.
    off.set_with_enc(0);
    off.set_enckey("");
    const std::string open = htmlOf([&](FILE* f) { html_dumpsetup_wificonn(&off, f, "a", 3); });
    expectGolden("wifi-connsetup-off.html", open);
    EXPECT_NE(std::string::npos, open.find("<td>Password</td><td>Off</td>"));
    EXPECT_EQ(std::string::npos, open.find("Encryption Type"));

    stIPC_WIFISCAN_setup scan;
    scan.set_essid("Lab");
    scan.set_timeout(20);
    expectGolden("wifi-scansetup.html", htmlOf([&](FILE* f) { html_dumpsetup_wifiscan(&scan, f, "", 4); }));
    // A missing record writes nothing at all, and a missing output file is not an error: the call
    // returns 0.
    EXPECT_EQ("", htmlOf([&](FILE* f) { html_dumpsetup_wificonn(nullptr, f, "", 4); }));
    EXPECT_EQ(0, html_dumpsetup_wifiscan(&scan, nullptr, "", 4));
}

}  // namespace
