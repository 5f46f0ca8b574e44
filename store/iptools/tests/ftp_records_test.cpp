// The FTP download and upload records: the block layouts, the setup and
// result elements with their fallbacks, the sealed password and the guest
// login, damaged and older documents, the report tables with the mask, and
// the profiles through the platform store manager (beside the HTTP ones:
// ip_transfer_records_test.cpp; the records of every kind side by side:
// ip_test_records_test.cpp).
#include "store/KestaMxml.h"
#include "store/StoreManager_base.h"
#include "store/iptools/IpFtpDefaults.h"
#include "store/iptools/IpFtpHtml.h"
#include "store/iptools/IpFtpXml.h"
#include "store/iptools/KestaProfile_IpFtp.h"
#include "store/iptools/KestaResult_IpFtp.h"
#include "store/iptools/tests/support/IpKindSamples.h"
#include "store/iptools/tests/support/IpRecordsTestSupport.h"
#include "store/iptools/tests/support/NetSetupTestSupport.h"
#include "store/tests/support/KestaTestSupport.h"
#include "store/tests/support/StoreTestSupport.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::attrNames;
using iptest::bytes;
using iptest::captured;
using iptest::CXmlDoc;
using iptest::kManPort;
using iptest::ftp::downloadSetup;
using iptest::ftp::kSecret;
using iptest::ftp::measured;
using iptest::ftp::stored;
using iptest::ftp::uploadSetup;

constexpr char kCellRow[] = "\t<tr><font size=\"4\"> <td>";

TEST(FtpBlocks, TheWireImagesOfTheCommandsAndReports)
{
    EXPECT_EQ(348u, sizeof(stIPC_FTPGET_setup));
    EXPECT_EQ(352u, sizeof(stIPC_FTPPUT_setup));
    EXPECT_EQ(172u, sizeof(stIPC_FTPGET_result));
    EXPECT_EQ(172u, sizeof(stIPC_FTPPUT_result));
    const struct {
        const char* name;
        uint32_t offset, width;
    } getSetup[] = {{"switchon", 0, 4},    {"ipv6", 4, 4},       {"withpasv", 8, 4},
                    {"withactive", 12, 4}, {"reserved0", 16, 4}, {"flag_flttcp113", 20, 4},
                    {"reserved1", 24, 4},  {"srvhost", 28, 64},  {"path", 92, 128},
                    {"username", 220, 64}, {"password", 284, 64}},
      putTail[] = {{"filepath", 92, 128}, {"filesize", 220, 4}, {"username", 224, 64}, {"password", 288, 64}},
      result[] = {{"reserved0", 0, 4},          {"flag_running", 4, 4},    {"flag_abort", 8, 4},
                  {"flag_inet6", 12, 4},        {"overall_step", 16, 4},   {"reserved1", 20, 8},
                  {"step_dns", 28, 4},          {"step_ctrlconn", 32, 4},  {"step_ctrlauth", 36, 4},
                  {"step_ctrlget", 40, 4},      {"step_dataconn", 44, 4},  {"step_datatran", 48, 4},
                  {"reserved2", 52, 8},         {"flag_conndown", 60, 4},  {"flag_connerror", 64, 4},
                  {"dstaddr4", 68, 4},          {"dstaddr6", 72, 16},      {"srv_resp", 88, 4},
                  {"data_size", 92, 8},         {"data_time", 100, 4},     {"speedcur", 104, 4},
                  {"speedmin", 108, 4},         {"speedmax", 112, 4},      {"speedavg", 116, 4},
                  {"with_rx_linerate", 120, 4}, {"ln_rx_cur", 124, 4},     {"ln_rx_min", 128, 4},
                  {"ln_rx_max", 132, 4},        {"ln_rx_avg", 136, 4},     {"with_tx_linerate", 140, 4},
                  {"ln_tx_cur", 144, 4},        {"ln_tx_min", 148, 4},     {"ln_tx_max", 152, 4},
                  {"ln_tx_avg", 156, 4},        {"with_linerate", 160, 4}, {"reserved3", 164, 8}};
    ASSERT_EQ(std::size(getSetup), stIPC_FTPGET_setup::fieldCount());
    for (size_t i = 0; i < std::size(getSetup); ++i) {
        SCOPED_TRACE(getSetup[i].name);
        EXPECT_STREQ(getSetup[i].name, stIPC_FTPGET_setup::fields()[i].name);
        EXPECT_EQ(getSetup[i].offset, stIPC_FTPGET_setup::fields()[i].offset);
        EXPECT_EQ(getSetup[i].width, stIPC_FTPGET_setup::fields()[i].width);
    }
    ASSERT_EQ(8 + std::size(putTail), stIPC_FTPPUT_setup::fieldCount());
    for (size_t i = 0; i < stIPC_FTPPUT_setup::fieldCount(); ++i) {
        const auto& want = i < 8 ? getSetup[i] : putTail[i - 8];
        SCOPED_TRACE(want.name);
        EXPECT_STREQ(want.name, stIPC_FTPPUT_setup::fields()[i].name);
        EXPECT_EQ(want.offset, stIPC_FTPPUT_setup::fields()[i].offset);
        EXPECT_EQ(want.width, stIPC_FTPPUT_setup::fields()[i].width);
    }
    ASSERT_EQ(std::size(result), stIPC_FTPGET_result::fieldCount());
    for (size_t i = 0; i < std::size(result); ++i) {
        SCOPED_TRACE(result[i].name);
        EXPECT_STREQ(result[i].name, stIPC_FTPGET_result::fields()[i].name);
        EXPECT_EQ(result[i].offset, stIPC_FTPGET_result::fields()[i].offset);
        EXPECT_EQ(result[i].width, stIPC_FTPGET_result::fields()[i].width);
    }

    // The byte count is a little-endian 64-bit field at 92; the upload's
    // transfer-command step is the download's word at 40.
    stIPC_FTPPUT_result r;
    r.set_data_size(0x0102030405060708ull);
    r.set_step_ctrlput(5);
    EXPECT_EQ((std::vector<uint8_t>{8, 7, 6, 5, 4, 3, 2, 1}), std::vector<uint8_t>(r.wire + 92, r.wire + 100));
    EXPECT_EQ(5, r.wire[40]);
    EXPECT_EQ(5, r.step_ctrlget());
}

// ---- the XML elements ----

// Setups seal their passwords with the key under the test's root.
class FtpXml : public iptest::CRecordsFixture {};

TEST_F(FtpXml, EmptySetupElementsLoadEachDirectionsFallbacks)
{
    CXmlDoc doc("<ftpgetsetup/><ftpputsetup/>");
    stIPC_FTPGET_setup get = downloadSetup();
    ASSERT_EQ(0, mxml_load_ftpgetsetup_v1(doc.root(), &get));
    EXPECT_EQ("ftp.example.com", get.srvhost());
    EXPECT_EQ("/pub/README", get.path());
    EXPECT_EQ("anonymous", get.username());
    EXPECT_EQ("fedlirwax", get.password());
    EXPECT_EQ(1, get.switchon());
    EXPECT_EQ(1, get.withpasv());
    EXPECT_EQ(0, get.withactive());
    EXPECT_EQ(0, get.flag_flttcp113());
    EXPECT_EQ(0, get.ipv6()) << "cleared once found";
    stIPC_FTPGET_setup fresh;
    kestainit_ftpget_setup(&fresh);
    EXPECT_EQ(bytes(fresh), bytes(get)) << "the download's defaults";

    stIPC_FTPPUT_setup put = uploadSetup();
    ASSERT_EQ(0, mxml_load_ftpputsetup_v1(doc.root(), &put));
    stIPC_FTPPUT_setup expected;
    expected.set_switchon(1);
    expected.set_withpasv(1);
    EXPECT_EQ(bytes(expected), bytes(put)) << "empty texts, size 0, switched on, passive only";

    stIPC_FTPPUT_setup freshPut;
    kestainit_ftpput_setup(&freshPut);
    EXPECT_EQ("upload_filename", freshPut.filepath());
    EXPECT_EQ(5242880, freshPut.filesize());
    EXPECT_EQ("fedlirwax", freshPut.password());
}

TEST_F(FtpXml, TheGuestPasswordIsASettingAndOnlyTheGuestsOwn)
{
    const struct {
        const char* name;
        const char* element;
        const char* setting;
        const char* password;
    } cases[] = {
        {"anonymous", "<ftpgetsetup username=\"anonymous\"/>", nullptr, "fedlirwax"},
        {"no user name", "<ftpgetsetup/>", nullptr, "fedlirwax"},
        {"the setting", "<ftpgetsetup/>", "guest@lab.example", "guest@lab.example"},
        {"a named account", "<ftpgetsetup username=\"lab\"/>", nullptr, ""},
        {"a named account, setting", "<ftpgetsetup username=\"lab\"/>", "guest@lab.example", ""},
        {"an empty user name", "<ftpgetsetup username=\"\"/>", nullptr, ""},
        {"an upload", "<ftpputsetup username=\"anonymous\"/>", nullptr, ""},
        {"an older plain password", "<ftpgetsetup username=\"lab\" password=\"old-plain\"/>", nullptr, "old-plain"},
        {"an empty password", "<ftpgetsetup username=\"anonymous\" password=\"\"/>", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.setting)
            ::setenv(KESTA_FTP_GUEST_PASSWORD_ENV, c.setting, 1);
        CXmlDoc doc(c.element);
        std::string password = "?";
        if (std::strstr(c.element, "ftpput")) {
            stIPC_FTPPUT_setup s;
            ASSERT_EQ(0, mxml_load_ftpputsetup_v1(doc.root(), &s));
            password = s.password();
        } else {
            stIPC_FTPGET_setup s;
            ASSERT_EQ(0, mxml_load_ftpgetsetup_v1(doc.root(), &s));
            password = s.password();
        }
        ::unsetenv(KESTA_FTP_GUEST_PASSWORD_ENV);
        EXPECT_EQ(c.password, password);
    }
}

TEST_F(FtpXml, SetupsRoundTripWithThePasswordSealed)
{
    CXmlDoc doc;
    const stIPC_FTPGET_setup get = downloadSetup();
    const stIPC_FTPPUT_setup put = uploadSetup();
    ASSERT_EQ(0, mxml_save_ftpgetsetup_v1(doc.root(), &get));
    ASSERT_EQ(0, mxml_save_ftpputsetup_v1(doc.root(), &put));
    EXPECT_EQ((std::vector<std::string>{"flag_flttcp113", "srvhost", "path", "username", "password", "switchon",
                                        "withpasv", "withactive"}),
              attrNames(doc.find("ftpgetsetup")));
    EXPECT_EQ((std::vector<std::string>{"flag_flttcp113", "srvhost", "filepath", "filesize", "username", "password",
                                        "switchon", "withpasv", "withactive"}),
              attrNames(doc.find("ftpputsetup")));
    EXPECT_STREQ("on", doc.attr("ftpgetsetup", "flag_flttcp113"));
    EXPECT_STREQ("1048576", doc.attr("ftpputsetup", "filesize"));
    EXPECT_STREQ("0", doc.attr("ftpgetsetup", "switchon"));
    for (const char* element : {"ftpgetsetup", "ftpputsetup"}) {
        SCOPED_TRACE(element);
        const std::string sealed = doc.attr(element, "password");
        EXPECT_EQ(0u, sealed.rfind("enc1:", 0)) << sealed;
    }
    EXPECT_EQ(std::string::npos, doc.text().find(kSecret));

    stIPC_FTPGET_setup getBack;
    stIPC_FTPPUT_setup putBack;
    ASSERT_EQ(0, mxml_load_ftpgetsetup_v1(doc.root(), &getBack));
    ASSERT_EQ(0, mxml_load_ftpputsetup_v1(doc.root(), &putBack));
    stIPC_FTPGET_setup getWant = get;
    stIPC_FTPPUT_setup putWant = put;
    getWant.set_ipv6(0);  // set before each command, never stored
    putWant.set_ipv6(0);
    EXPECT_EQ(bytes(getWant), bytes(getBack));
    EXPECT_EQ(bytes(putWant), bytes(putBack));

    // Numbers read as leading digits; texts longer than their fields keep
    // width - 1 characters.
    const std::string host(70, 'h');
    CXmlDoc odd("<ftpputsetup srvhost=\"" + host + "\" filesize=\"12abc\" switchon=\"x\" withactive=\"-1\"/>");
    ASSERT_EQ(0, mxml_load_ftpputsetup_v1(odd.root(), &putBack));
    EXPECT_EQ(host.substr(0, 63), putBack.srvhost());
    EXPECT_EQ(12, putBack.filesize());
    EXPECT_EQ(0, putBack.switchon());
    EXPECT_EQ(-1, putBack.withactive());
}

TEST(FtpResultXml, AResultRoundTripsWithoutItsConnectionFlags)
{
    stIPC_FTPGET_result r = measured();
    r.set_flag_conndown(1);
    r.set_flag_connerror(1);
    r.set_flag_abort(1);
    r.set_with_linerate(2);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &r));
    EXPECT_EQ(
        (std::vector<std::string>{"flag_running",  "flag_abort",    "flag_inet6",   "overall_step",     "step_dns",
                                  "step_ctrlconn", "step_ctrlauth", "step_ctrlget", "step_dataconn",    "step_datatran",
                                  "dstaddr",       "srv_resp",      "data_size",    "data_time",        "speedcur",
                                  "speedmin",      "speedmax",      "speedavg",     "with_rx_linerate", "ln_rx_cur",
                                  "ln_rx_min",     "ln_rx_max",     "ln_rx_avg",    "with_tx_linerate", "ln_tx_cur",
                                  "ln_tx_min",     "ln_tx_max",     "ln_tx_avg",    "with_linerate"}),
        attrNames(doc.find("ftpgetresult")));
    EXPECT_STREQ("pass", doc.attr("ftpgetresult", "overall_step"));
    EXPECT_STREQ("192.0.2.21", doc.attr("ftpgetresult", "dstaddr"));
    EXPECT_STREQ("15728640", doc.attr("ftpgetresult", "data_size"));
    EXPECT_STREQ("-1", doc.attr("ftpgetresult", "speedmin"));
    stIPC_FTPGET_result back;
    back.set_flag_conndown(9);
    ASSERT_EQ(0, mxml_load_ftpgetresult_v1(doc.root(), &back));
    EXPECT_EQ(bytes(stored(r)), bytes(back));
}

TEST(FtpResultXml, AnUploadResultIsStoredUnderTheDownloadsElement)
{
    stIPC_FTPPUT_result r = measured<stIPC_FTPPUT_result>();
    r.set_step_ctrlput(5);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_ftpputresult_v1(doc.root(), &r));
    ASSERT_NE(nullptr, doc.find("ftpgetresult"));
    EXPECT_STREQ("fail", doc.attr("ftpgetresult", "step_ctrlput"));
    EXPECT_EQ(nullptr, doc.attr("ftpgetresult", "step_ctrlget"));
    stIPC_FTPPUT_result back;
    ASSERT_EQ(0, mxml_load_ftpputresult_v1(doc.root(), &back));
    EXPECT_EQ(5, back.step_ctrlput());
    EXPECT_EQ(bytes(stored(r)), bytes(back));

    // Read as a download it misses its transfer step: those before it stay.
    stIPC_FTPGET_result asGet;
    EXPECT_EQ(-1, mxml_load_ftpgetresult_v1(doc.root(), &asGet));
    EXPECT_EQ(6, asGet.step_ctrlauth());
    EXPECT_EQ(0, asGet.step_ctrlget());
    EXPECT_EQ(0u, asGet.data_size());
}

TEST(FtpResultXml, ByteCountsAboveFourGibibytesAndOlderNegativeTexts)
{
    const struct {
        const char* text;
        uint64_t value;
    } cases[] = {{"5368709120", 5368709120ull},
                 {"18446744073709551615", ~0ull},
                 {"-1", ~0ull},
                 {"-2147483648", static_cast<uint64_t>(static_cast<int64_t>(INT32_MIN))},
                 {"4096 bytes", 4096},
                 {"none", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stIPC_FTPGET_result r = measured();
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &r));
        mxmlElementSetAttr(doc.find("ftpgetresult"), "data_size", c.text);
        ASSERT_EQ(0, mxml_load_ftpgetresult_v1(doc.root(), &r));
        EXPECT_EQ(c.value, r.data_size());
    }
    stIPC_FTPGET_result big = measured();
    big.set_data_size(5368709121ull);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &big));
    EXPECT_STREQ("5368709121", doc.attr("ftpgetresult", "data_size")) << "written in full";
}

// The required attributes in the stored order, with the field each fills.
struct SRequired {
    const char* attr;
    std::function<int64_t(const stIPC_FTPGET_result&)> field;
};
const std::vector<SRequired>& required()
{
    using R = stIPC_FTPGET_result;
    static const std::vector<SRequired> all = {
        {"flag_running", [](const R& r) { return r.flag_running(); }},
        {"flag_abort", [](const R& r) { return r.flag_abort(); }},
        {"flag_inet6", [](const R& r) { return r.flag_inet6(); }},
        {"overall_step", [](const R& r) { return r.overall_step(); }},
        {"step_dns", [](const R& r) { return r.step_dns(); }},
        {"step_ctrlconn", [](const R& r) { return r.step_ctrlconn(); }},
        {"step_ctrlauth", [](const R& r) { return r.step_ctrlauth(); }},
        {"step_ctrlget", [](const R& r) { return r.step_ctrlget(); }},
        {"step_dataconn", [](const R& r) { return r.step_dataconn(); }},
        {"step_datatran", [](const R& r) { return r.step_datatran(); }},
        {"dstaddr", [](const R& r) { return r.dstaddr4()[0]; }},
        {"srv_resp", [](const R& r) { return r.srv_resp(); }},
        {"data_size", [](const R& r) { return static_cast<int64_t>(r.data_size()); }},
        {"data_time", [](const R& r) { return r.data_time(); }},
        {"speedcur", [](const R& r) { return r.speedcur(); }},
        {"speedmin", [](const R& r) { return r.speedmin(); }},
        {"speedmax", [](const R& r) { return r.speedmax(); }},
        {"speedavg", [](const R& r) { return r.speedavg(); }},
    };
    return all;
}

TEST(FtpResultXml, EachRequiredAttributeMissingInTurn)
{
    stIPC_FTPGET_result full = measured();
    full.set_flag_running(1);
    full.set_flag_abort(1);
    for (size_t gone = 0; gone < required().size(); ++gone) {
        SCOPED_TRACE(required()[gone].attr);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &full));
        mxmlElementDeleteAttr(doc.find("ftpgetresult"), required()[gone].attr);
        stIPC_FTPGET_result r = measured();
        r.set_with_rx_linerate(7);
        EXPECT_EQ(-1, mxml_load_ftpgetresult_v1(doc.root(), &r));
        for (size_t i = 0; i < required().size(); ++i) {
            SCOPED_TRACE(required()[i].attr);
            EXPECT_EQ(i < gone ? required()[i].field(full) : 0, required()[i].field(r));
        }
        EXPECT_EQ(0, r.with_rx_linerate()) << "the optional ones after it are not read";
        EXPECT_EQ(0, r.reserved0()[0]);
    }
}

TEST(FtpResultXml, StepsOutsideTheWordsAndWordsThatAreNone)
{
    stIPC_FTPGET_result r = measured();
    r.set_step_dns(7);
    r.set_step_ctrlauth(-3);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &r));
    EXPECT_STREQ("unknown", doc.attr("ftpgetresult", "step_dns"));
    EXPECT_STREQ("unknown", doc.attr("ftpgetresult", "step_ctrlauth"));
    mxmlElementSetAttr(doc.find("ftpgetresult"), "step_dataconn", "inprogress");  // the status's word
    stIPC_FTPGET_result back;
    ASSERT_EQ(0, mxml_load_ftpgetresult_v1(doc.root(), &back)) << "the read goes on after them";
    EXPECT_EQ(0, back.step_dns());
    EXPECT_EQ(0, back.step_ctrlauth());
    EXPECT_EQ(0, back.step_dataconn());
    EXPECT_EQ(6, back.step_datatran());
    EXPECT_EQ(3744914, back.speedavg());
    EXPECT_EQ(4000000, back.ln_rx_cur());

    const char* const words[] = {"unknown", "invlild", "notavailble", "init", "in progress", "fail", "pass"};
    for (int v = 0; v < 7; ++v) {
        SCOPED_TRACE(v);
        r.set_overall_step(v);
        CXmlDoc each;
        ASSERT_EQ(0, mxml_save_ftpgetresult_v1(each.root(), &r));
        EXPECT_STREQ(words[v], each.attr("ftpgetresult", "overall_step"));
        ASSERT_EQ(0, mxml_load_ftpgetresult_v1(each.root(), &back));
        EXPECT_EQ(v, back.overall_step());
    }
}

TEST(FtpResultXml, TheServersAddressByFamily)
{
    const struct {
        int inet6;
        const char* text;
        const char* v4;
        const char* v6;
    } cases[] = {{0, "198.51.100.7", "198.51.100.7", "::"},
                 {1, "2001:db8::21", "0.0.0.0", "2001:db8::21"},
                 {1, "198.51.100.7", "0.0.0.0", "::"},
                 {0, "not-an-address", "0.0.0.0", "::"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CXmlDoc doc;
        stIPC_FTPGET_result r = measured();
        r.set_flag_inet6(c.inet6);
        ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &r));
        mxmlElementSetAttr(doc.find("ftpgetresult"), "dstaddr", c.text);
        ASSERT_EQ(0, mxml_load_ftpgetresult_v1(doc.root(), &r));
        EXPECT_EQ(c.v4, iptest::v4(r.dstaddr4()));
        EXPECT_EQ(c.v6, iptest::v6(r.dstaddr6()));
    }
    stIPC_FTPGET_result v6 = measured();
    v6.set_flag_inet6(1);
    iptest::setV6(v6.dstaddr6(), "2001:db8::21");
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_ftpgetresult_v1(doc.root(), &v6));
    EXPECT_STREQ("2001:db8::21", doc.attr("ftpgetresult", "dstaddr"));
}

TEST(FtpResultXml, MissingElementsAndBlocksChangeNothing)
{
    CXmlDoc other("<pingresult/>");
    stIPC_FTPGET_result r = measured();
    stIPC_FTPPUT_setup s = uploadSetup();
    EXPECT_EQ(-1, mxml_load_ftpgetresult_v1(other.root(), &r));
    EXPECT_EQ(-1, mxml_load_ftpputsetup_v1(other.root(), &s));
    EXPECT_EQ(bytes(measured()), bytes(r));
    EXPECT_EQ(bytes(uploadSetup()), bytes(s));
    EXPECT_EQ(-1, mxml_load_ftpgetresult_v1(nullptr, &r));
    EXPECT_EQ(-1, mxml_load_ftpgetsetup_v1(other.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_ftpgetresult_v1(nullptr, &r));
    EXPECT_EQ(-1, mxml_save_ftpputsetup_v1(other.root(), nullptr));
}

// ---- the report tables ----

TEST(FtpHtml, SetupTablesMaskThePassword)
{
    stIPC_FTPGET_setup get = downloadSetup();
    get.set_srvhost("<lab>&\"ftp\"");
    const std::string getTable = captured([&](FILE* f) { EXPECT_EQ(0, html_dumpsetup_ftpget(&get, f, "", 4)); });
    EXPECT_EQ(std::string("<table border=\"1\">\n") + kCellRow + "FTP Mode</td><td>Download</td></font></tr>\n" +
                  kCellRow + "Address</td><td>&lt;lab&gt;&amp;&quot;ftp&quot;</td></font></tr>\n" + kCellRow +
                  "File/Path</td><td>/pub/5MB.bin</td></font></tr>\n" + kCellRow +
                  "User Name</td><td>lab</td></font></tr>\n" + kCellRow +
                  "Password</td><td>********</td></font></tr>\n</table>",
              getTable);
    const stIPC_FTPPUT_setup put = uploadSetup();
    const std::string putTable = captured([&](FILE* f) { EXPECT_EQ(0, html_dumpsetup_ftpput(&put, f, "", 3)); });
    const std::string putRow = "\t<tr><font size=\"3\"> <td>";
    EXPECT_EQ("<table border=\"1\">\n" + putRow + "FTP Mode</td><td>Upload</td></font></tr>\n" + putRow +
                  "Address</td><td>ftp.lab.example.net</td></font></tr>\n" + putRow +
                  "File/Path</td><td>up/lab.bin</td></font></tr>\n" + putRow +
                  "User Name</td><td>lab</td></font></tr>\n" + putRow + "Password</td><td>********</td></font></tr>\n" +
                  putRow + "Size</td><td>1048576</td></font></tr>\n</table>",
              putTable);
    // Whatever the password, the mask; "Size" only for an upload.
    get.set_password("");
    EXPECT_NE(std::string::npos,
              captured([&](FILE* f) { html_dumpsetup_ftpget(&get, f, "", 4); }).find("Password</td><td>********</td>"));
    EXPECT_EQ(std::string::npos, getTable.find("Size"));
    EXPECT_EQ(std::string::npos, getTable.find(kSecret));
    EXPECT_EQ(-1, html_dumpsetup_ftpput(nullptr, stdout, "", 4));
}

std::string wideRow(const std::string& caption, const std::string& value)
{
    return "\t<tr><font size=\"4\"> <td colspan=2>" + caption + "</td><td colspan=2>" + value + "</td></font></tr>\n";
}

std::string tripleRow(const std::string& caption, const std::string& net, const std::string& tel)
{
    return kCellRow + caption + "</td><td>" + net + "</td> <td>" + tel + "</td></font></tr>\n";
}

TEST(FtpHtml, TheResultTablesInTheirOrder)
{
    const stIPC_FTPGET_result r = measured();
    const std::string open = "<table border=\"1\">\n";
    EXPECT_EQ(open + wideRow("Status", "PASS") + "</table>" + open + wideRow("Connection Time", "35 ms") +
                  wideRow("Total Data Transfer Time", "4200 ms") + "</table>" + "<br>Data Transfer Size</br>\n" + open +
                  tripleRow("Total Data Transfered", "15.000 MB", "125.829 Mbit") + "</table>" +
                  "<br>Line Rate(RX)</br>\n" + open + tripleRow("Current", "3.815 MB/s", "32.000 Mbit/s") +
                  tripleRow("Min", "1000 Bytes/s", "8.000 kbit/s") + tripleRow("Max", "4.000 MB/s", "33.554 Mbit/s") +
                  tripleRow("Average", "&nbsp;", "&nbsp;") + "</table>" + "<br>FTP Throughput</br>\n" + open +
                  tripleRow("Current Speed", "3.719 MB/s", "31.200 Mbit/s") +
                  tripleRow("Minimum Speed", "&nbsp;", "&nbsp;") +
                  tripleRow("Maximum Speed", "4.000 MB/s", "33.554 Mbit/s") +
                  tripleRow("Average Speed", "3.571 MB/s", "29.959 Mbit/s") + "</table>",
              captured([&](FILE* f) { EXPECT_EQ(0, html_dumpresult_ftpget(&r, f, "", 4)); }));

    // A transfer that has not started shows no figures.
    stIPC_FTPGET_result early = measured();
    early.set_step_datatran(3);
    early.set_step_ctrlconn(4);
    const std::string html = captured([&](FILE* f) { html_dumpresult_ftpget(&early, f, "", 4); });
    EXPECT_NE(std::string::npos, html.find(wideRow("Connection Time", "35 ms")));
    EXPECT_NE(std::string::npos, html.find(wideRow("Total Data Transfer Time", "&nbsp;")));
    EXPECT_NE(std::string::npos, html.find(tripleRow("Total Data Transfered", "&nbsp;", "&nbsp;")));
    EXPECT_EQ(std::string::npos, html.find("MB/s"));
    EXPECT_EQ(-1, html_dumpresult_ftpget(nullptr, stdout, "", 4));
}

TEST(FtpHtml, TheLineRateTableOnlyWhenAFlagIsExactlyOne)
{
    const struct {
        bool upload;
        int rx, tx, both;
        const char* heading;
    } cases[] = {
        {false, 1, 0, 0, "Line Rate(RX)"}, {false, 2, 0, 0, nullptr},        {false, 0, 1, 0, nullptr},
        {false, 0, 0, 1, "Line Rate(RX)"}, {false, 2, 2, 2, nullptr},        {true, 0, 1, 0, "Line Rate(TX)"},
        {true, 1, 0, 0, nullptr},          {true, 0, 0, 1, "Line Rate(TX)"}, {true, 0, 2, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upload ? "upload " : "download ") + std::to_string(c.rx) + std::to_string(c.tx) +
                     std::to_string(c.both));
        stIPC_FTPPUT_result r = measured<stIPC_FTPPUT_result>();
        r.set_with_rx_linerate(c.rx);
        r.set_with_tx_linerate(c.tx);
        r.set_with_linerate(c.both);
        const std::string html = captured([&](FILE* f) {
            if (c.upload)
                html_dumpresult_ftpput(&r, f, "", 4);
            else
                html_dumpresult_ftpget(&r, f, "", 4);
        });
        EXPECT_EQ(c.heading != nullptr, html.find("Line Rate") != std::string::npos) << html;
        if (c.heading) {
            EXPECT_NE(std::string::npos, html.find(std::string("<br>") + c.heading + "</br>\n"));
            // The direction's own rates: 77 B/s is the transmit's current.
            EXPECT_EQ(c.upload, html.find(tripleRow("Current", "77 Bytes/s", "616 bits/s")) != std::string::npos);
        }
    }
}

// ---- the records through the store ----

class FtpRecords : public iptest::CRecordsFixture {
protected:
    std::string profilePath(const char* key, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-prof/manport/") + key + "/" + name);
    }
};

TEST_F(FtpRecords, AProfileKeepsItsPasswordSealedInAPrivateDocument)
{
    const struct {
        int type;
        const char* key;
        const char* root;
    } cases[] = {{10105, "ipftpget-setup", "ftpgetsetup"}, {10106, "ipftpput-setup", "ftpputsetup"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::unique_ptr<CStoreOBJ_base> p(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_NE(nullptr, p);
        ASSERT_EQ(0, p->initDefault());
        if (c.type == 10105)
            *static_cast<CKestaProfile_IpFtpGet*>(p.get())->getPtr_Setup() = downloadSetup();
        else
            *static_cast<CKestaProfile_IpFtpPut*>(p.get())->getPtr_Setup() = uploadSetup();
        ASSERT_EQ(0, p->saveStore("lab"));
        const std::string path = profilePath(c.key, "lab");
        iptest::expectRootType(path, c.root);
        const std::string text = qotest::readFile(path);
        EXPECT_NE(std::string::npos, text.find("password=\"enc1:"));
        EXPECT_EQ(std::string::npos, text.find(kSecret));
        struct stat st = {};
        ASSERT_EQ(0, ::stat(path.c_str(), &st));
        EXPECT_EQ(0600u, st.st_mode & 0777);
        const std::string html = reportInto(*p, std::string(c.key) + ".html");
        EXPECT_NE(std::string::npos, html.find("<td>Password</td><td>********</td>"));
        EXPECT_EQ(std::string::npos, html.find(kSecret));

        std::unique_ptr<CStoreOBJ_base> back(m_manager->allocStoreOBJ(kManPort, c.type));
        ASSERT_EQ(0, back->loadStore("lab"));
        std::vector<uint8_t> want = c.type == 10105 ? bytes(downloadSetup()) : bytes(uploadSetup());
        want[4] = 0;  // the IPv6 word
        const auto* wire = static_cast<const uint8_t*>(back->getStoreBuffPtr());
        EXPECT_EQ(want, std::vector<uint8_t>(wire, wire + want.size()));
    }
}

TEST_F(FtpRecords, WithoutAUsableKeyTheProfileIsNotSaved)
{
    auto p = make<CKestaProfile_IpFtpGet>(kManPort, 10105);
    ASSERT_EQ(0, p->initDefault());
    *p->getPtr_Setup() = downloadSetup();
    std::filesystem::create_directories(at("home/kesta/etc"));
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return p->saveStore("open"); });
    EXPECT_EQ(-1, save.ret);
    EXPECT_NE(0, ::access(profilePath("ipftpget-setup", "open").c_str(), F_OK));
    EXPECT_EQ(std::string::npos, save.log.find(kSecret));
}

}  // namespace
