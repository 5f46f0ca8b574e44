// The HTTP get and web-browser records: the block layouts, the setup and
// result elements with their fallbacks, the start time under the zone
// rules, the sealed proxy password, the report tables and their captions,
// and the profiles and results through the platform store manager.
#include "store/StoreManager_base.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpTime.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/KestaProfile_IpHttp.h"
#include "store/iptools/KestaResult_IpHttpGet.h"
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
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::bytes;
using iptest::captured;
using iptest::CXmlDoc;
using iptest::kManPort;
using iptest::kWifiPort;

constexpr char kProxySecret[] = "Px7-proxy-secret";

// TZ for one scope, restored after it.
class CZone {
public:
    explicit CZone(const char* zone)
    {
        const char* was = std::getenv("TZ");
        m_had = was != nullptr;
        if (was)
            m_was = was;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~CZone()
    {
        if (m_had)
            ::setenv("TZ", m_was.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    CZone(const CZone&) = delete;
    CZone& operator=(const CZone&) = delete;

private:
    bool m_had = false;
    std::string m_was;
};

std::vector<std::string> attrNames(mxml_node_t* e)
{
    std::vector<std::string> names;
    for (int i = 0; e && i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        mxmlElementGetAttrByIndex(e, i, &name);
        names.push_back(name ? name : "?");
    }
    return names;
}

stIPC_HTTPGET_setup getSetup()
{
    stIPC_HTTPGET_setup s;
    s.set_switchon(0);
    s.set_ipv6(1);
    s.set_flag_flttcp113(1);
    s.set_urlpath("http://lab.example.net/big.bin?x=1&y=<2>");
    return s;
}

stIPC_BROWSER_setup browserSetup()
{
    stIPC_BROWSER_setup s;
    s.set_with_javascript(1);
    s.set_with_proxy(1);
    s.set_proxy_addr("proxy.lab.example.net");
    s.set_proxy_port(3128);
    s.set_proxy_user("lab");
    s.set_proxy_pass(kProxySecret);
    s.set_url_home("http://home.example.net/");
    s.set_url_start("http://start.example.net/");
    return s;
}

// A finished HTTP get: every stored field its own value.
stIPC_HTTPGET_result measured()
{
    stIPC_HTTPGET_result r;
    r.reserved0()[0] = 0xAA;
    r.set_flag_running(0);
    r.set_flag_abort(0);
    r.set_overall_step(6);
    r.set_time_start(1700000000);
    r.set_time_elapse(5);
    r.set_step_prepare(6);
    r.set_step_connect(6);
    r.set_step_gethead(6);
    r.set_step_download(6);
    r.set_err_connectdown(0);
    r.set_err_connecterr(0);
    iptest::setV4(r.dstaddr4(), "192.0.2.80");
    r.set_time_conn(12);
    r.set_time_head(30);
    r.set_time_data(4200);
    r.set_size_head(512);
    r.set_size_data(15728128);
    r.set_speedcur(3900000);
    r.set_speedmin(-1);
    r.set_speedmax(4194304);
    r.set_speedavg(3744914);
    r.set_with_rx_linerate(1);
    r.set_ln_rx_cur(4000000);
    r.set_ln_rx_min(1000);
    r.set_ln_rx_max(4194304);
    r.set_ln_rx_avg(2000000);
    r.set_with_tx_linerate(1);
    r.set_ln_tx_cur(77);
    r.set_ln_tx_min(78);
    r.set_ln_tx_max(79);
    r.set_ln_tx_avg(80);
    return r;
}

// What a result reads back: the reserved bytes zero.
stIPC_HTTPGET_result stored(stIPC_HTTPGET_result r)
{
    r.set_reserved0(nullptr);
    r.set_reserved1(nullptr);
    r.set_reserved2(nullptr);
    return r;
}

TEST(HttpBlocks, TheWireImagesOfTheCommandAndTheReport)
{
    EXPECT_EQ(148u, sizeof(stIPC_HTTPGET_setup));
    EXPECT_EQ(540u, sizeof(stIPC_BROWSER_setup));
    EXPECT_EQ(168u, sizeof(stIPC_HTTPGET_result));
    const struct {
        const char* name;
        uint32_t offset, want;
    } cases[] = {
        {"urlpath", stIPC_HTTPGET_setup::urlpath_offset, 20},
        {"flag_flttcp113", stIPC_HTTPGET_setup::flag_flttcp113_offset, 12},
        {"proxy-port", stIPC_BROWSER_setup::proxy_port_offset, 136},
        {"proxy-pass", stIPC_BROWSER_setup::proxy_pass_offset, 204},
        {"url-home", stIPC_BROWSER_setup::url_home_offset, 284},
        {"url-start", stIPC_BROWSER_setup::url_start_offset, 412},
        {"time_start", stIPC_HTTPGET_result::time_start_offset, 20},
        {"step_download", stIPC_HTTPGET_result::step_download_offset, 40},
        {"err_connectdown", stIPC_HTTPGET_result::err_connectdown_offset, 52},
        {"dstaddr6", stIPC_HTTPGET_result::dstaddr6_offset, 64},
        {"size_data", stIPC_HTTPGET_result::size_data_offset, 96},
        {"with_rx_linerate", stIPC_HTTPGET_result::with_rx_linerate_offset, 116},
        {"with_linerate", stIPC_HTTPGET_result::with_linerate_offset, 156},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.want, c.offset);
    }
    stIPC_HTTPGET_result r;
    r.set_time_start(0x01020304);
    EXPECT_EQ((std::vector<uint8_t>{4, 3, 2, 1}), std::vector<uint8_t>(r.wire + 20, r.wire + 24));
}

// ---- the elements ----

class HttpXml : public iptest::CRecordsFixture {};

TEST_F(HttpXml, ElementsWithoutAttributesLoadTheirDefaults)
{
    CXmlDoc doc("<httpget/><browser/>");
    stIPC_HTTPGET_setup get = getSetup();
    ASSERT_EQ(0, mxml_load_httpgetsetup_v1(doc.root(), &get));
    stIPC_HTTPGET_setup fresh;
    ASSERT_EQ(0, kestainit_httpget_setup(&fresh));
    EXPECT_EQ(bytes(fresh), bytes(get)) << "switched on, the default page, the rest zero";
    EXPECT_EQ("http://www.example.com/", get.urlpath());
    EXPECT_EQ(1, get.switchon());

    stIPC_BROWSER_setup b = browserSetup();
    ASSERT_EQ(0, mxml_load_browsersetup_v1(doc.root(), &b));
    EXPECT_EQ(0, b.with_javascript());
    EXPECT_EQ(0, b.with_proxy());
    EXPECT_EQ("", b.proxy_addr());
    EXPECT_EQ(8080, b.proxy_port());
    EXPECT_EQ("", b.proxy_user());
    EXPECT_EQ("", b.proxy_pass());
    EXPECT_EQ("http://www.example.com/", b.url_home());
    EXPECT_EQ("http://www.example.com/", b.url_start());

    stIPC_BROWSER_setup freshBrowser;
    ASSERT_EQ(0, kestainit_browser_setup(&freshBrowser));
    EXPECT_EQ("192.168.0.1", freshBrowser.proxy_addr()) << "a fresh setup names a proxy; a bare element does not";
    EXPECT_EQ(-1, kestainit_httpget_setup(nullptr));
    EXPECT_EQ(-1, kestainit_browser_setup(nullptr));
}

TEST_F(HttpXml, SetupsRoundTripWithTheProxyPasswordSealed)
{
    CXmlDoc doc;
    const stIPC_HTTPGET_setup get = getSetup();
    const stIPC_BROWSER_setup b = browserSetup();
    ASSERT_EQ(0, mxml_save_httpgetsetup_v1(doc.root(), &get));
    ASSERT_EQ(0, mxml_save_browsersetup_v1(doc.root(), &b));
    EXPECT_EQ((std::vector<std::string>{"flag_flttcp113", "urlpath", "switchon"}), attrNames(doc.find("httpget")));
    EXPECT_EQ((std::vector<std::string>{"with-javascript", "with-proxy", "proxy-addr", "proxy-port", "proxy-user",
                                        "proxy-pass", "url-home", "url-start"}),
              attrNames(doc.find("browser")));
    EXPECT_STREQ("on", doc.attr("httpget", "flag_flttcp113"));
    EXPECT_STREQ("0", doc.attr("httpget", "switchon"));
    EXPECT_STREQ("on", doc.attr("browser", "with-proxy"));
    EXPECT_EQ(0, std::strncmp("enc1:", doc.attr("browser", "proxy-pass"), 5));
    EXPECT_EQ(std::string::npos, doc.text().find(kProxySecret));

    stIPC_HTTPGET_setup getBack;
    stIPC_BROWSER_setup bBack;
    ASSERT_EQ(0, mxml_load_httpgetsetup_v1(doc.root(), &getBack));
    ASSERT_EQ(0, mxml_load_browsersetup_v1(doc.root(), &bBack));
    stIPC_HTTPGET_setup want = get;
    want.set_ipv6(0);
    EXPECT_EQ(bytes(want), bytes(getBack)) << "all but the IPv6 word";
    EXPECT_EQ(bytes(b), bytes(bBack));

    CXmlDoc older("<browser proxy-pass=\"plain-old\" proxy-port=\"-12\"/>");
    ASSERT_EQ(0, mxml_load_browsersetup_v1(older.root(), &bBack));
    EXPECT_EQ("plain-old", bBack.proxy_pass()) << "an older plain password still loads";
    EXPECT_EQ(-12, bBack.proxy_port());
}

TEST_F(HttpXml, LongTextsKeepWhatFitsAndMissingElementsChangeNothing)
{
    const std::string url(200, 'u');
    CXmlDoc doc("<httpget urlpath=\"" + url + "\" switchon=\"x\"/><browser proxy-user=\"" + std::string(70, 'n') +
                "\"/>");
    stIPC_HTTPGET_setup get;
    ASSERT_EQ(0, mxml_load_httpgetsetup_v1(doc.root(), &get));
    EXPECT_EQ(url.substr(0, 127), get.urlpath());
    EXPECT_EQ(0, get.switchon());
    stIPC_BROWSER_setup b;
    ASSERT_EQ(0, mxml_load_browsersetup_v1(doc.root(), &b));
    EXPECT_EQ(std::string(63, 'n'), b.proxy_user());

    CXmlDoc none("<ftpgetsetup/>");
    stIPC_HTTPGET_setup keep = getSetup();
    stIPC_BROWSER_setup keepB = browserSetup();
    EXPECT_EQ(-1, mxml_load_httpgetsetup_v1(none.root(), &keep));
    EXPECT_EQ(-1, mxml_load_browsersetup_v1(none.root(), &keepB));
    EXPECT_EQ(bytes(getSetup()), bytes(keep));
    EXPECT_EQ(bytes(browserSetup()), bytes(keepB));
    EXPECT_EQ(-1, mxml_load_httpgetsetup_v1(none.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_httpgetsetup_v1(nullptr, &keep));
    EXPECT_EQ(-1, mxml_save_browsersetup_v1(none.root(), nullptr));
    stIPC_HTTPGET_result r = measured();
    EXPECT_EQ(-1, mxml_load_httpgetresult_v1(none.root(), &r));
    EXPECT_EQ(bytes(measured()), bytes(r));
    EXPECT_EQ(-1, mxml_save_httpgetresult_v1(nullptr, &r));
}

TEST_F(HttpXml, WithoutAUsableKeyTheBrowserSetupIsNotWritten)
{
    std::filesystem::create_directories(at("home/kesta/etc"));
    qotest::writeFile(at("home/kesta/etc/kesta_secret.key"), std::string(32, 'k'), 0644);
    ::chmod(at("home/kesta/etc/kesta_secret.key").c_str(), 0644);
    CXmlDoc doc;
    const stIPC_BROWSER_setup b = browserSetup();
    EXPECT_EQ(-1, mxml_save_browsersetup_v1(doc.root(), &b));
    EXPECT_EQ(nullptr, doc.attr("browser", "proxy-pass"));
    EXPECT_EQ(std::string::npos, doc.text().find(kProxySecret));
    stIPC_BROWSER_setup none = b;
    none.set_proxy_pass("");
    CXmlDoc other;
    EXPECT_EQ(0, mxml_save_browsersetup_v1(other.root(), &none)) << "no login needs no key";
}

// ---- the start time ----

TEST(HttpTime, TextsUnderTheZoneRules)
{
    const struct {
        const char* zone;
        time_t time;
        const char* text;
    } cases[] = {
        {"UTC", 0, "1970-01-01 00:00:00"},
        {"UTC", 1700000000, "2023-11-14 22:13:20"},
        {"UTC-1", 0, "1970-01-01 01:00:00"},
        {"Europe/Berlin", 1688169600, "2023-07-01 02:00:00"},  // summer time
        {"Europe/Berlin", 1704067200, "2024-01-01 01:00:00"},
        {"UTC", INT32_MAX, "2038-01-19 03:14:07"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + c.text);
        CZone zone(c.zone);
        char text[KESTA_TIME_TEXT_SIZE];
        ASSERT_EQ(0, timeToSting(c.time, text));
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.time, stingToTime(c.text));
    }
    CZone utc("UTC");
    EXPECT_EQ(-1, timeToSting(0, nullptr));
    EXPECT_EQ(0, stingToTime(nullptr));
    EXPECT_EQ(333 * 86400, stingToTime("1971")) << "missing parts count as zero: 1971-00-00 is 1970-11-30";
}

TEST(HttpTime, AStartTimeReadUnderAnotherZoneShiftsByTheirDifference)
{
    stIPC_HTTPGET_result r = measured();
    CXmlDoc doc;
    {
        CZone zone("UTC");
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &r));
        EXPECT_STREQ("2023-11-14 22:13:20", doc.attr("kesta_testtime", "time_start"));
    }
    CZone east("UTC-1");
    stIPC_HTTPGET_result back;
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &back));
    EXPECT_EQ(1700000000 - 3600, back.time_start());

    CZone utc("UTC");
    r.set_time_start(0);
    CXmlDoc zero;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(zero.root(), &r));
    EXPECT_STREQ("1970-01-01 00:00:00", zero.attr("kesta_testtime", "time_start"));
}

TEST(HttpTime, ATextOutsideTheStartTimesRangeLoadsZero)
{
    CZone utc("UTC");
    for (const char* text : {"2100-01-01 00:00:00", "1800-06-01 12:00:00", "", "garbage"}) {
        SCOPED_TRACE(text);
        CXmlDoc doc;
        stIPC_HTTPGET_result r = measured();
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &r));
        mxmlElementSetAttr(doc.find("kesta_testtime"), "time_start", text);
        stIPC_HTTPGET_result back;
        ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &back));
        EXPECT_EQ(0, back.time_start());
        EXPECT_EQ(5, back.time_elapse()) << "the rest reads on";
    }
}

// ---- the result element ----

TEST(HttpResultXml, AResultRoundTripsWithItsConnectionFlags)
{
    CZone utc("UTC");
    stIPC_HTTPGET_result r = measured();
    r.set_err_connectdown(1);
    r.set_err_connecterr(1);
    r.set_flag_abort(1);
    r.set_with_linerate(2);
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &r));
    EXPECT_EQ((std::vector<std::string>{"flag_running",     "flag_abort",       "flag_inet6",      "overall_step",
                                        "step_prepare",     "step_connect",     "step_gethead",    "step_download",
                                        "dstaddr",          "time_conn",        "time_head",       "time_data",
                                        "size_head",        "size_data",        "speedcur",        "speedmin",
                                        "speedmax",         "speedavg",         "err_connectdown", "err_connecterr",
                                        "with_rx_linerate", "ln_rx_cur",        "ln_rx_min",       "ln_rx_max",
                                        "ln_rx_avg",        "with_tx_linerate", "ln_tx_cur",       "ln_tx_min",
                                        "ln_tx_max",        "ln_tx_avg",        "with_linerate"}),
              attrNames(doc.find("httpgetresult")));
    EXPECT_EQ((std::vector<std::string>{"time_start", "time_elapse"}), attrNames(doc.find("kesta_testtime")));
    EXPECT_STREQ("pass", doc.attr("httpgetresult", "overall_step"));
    EXPECT_STREQ("192.0.2.80", doc.attr("httpgetresult", "dstaddr"));
    EXPECT_STREQ("-1", doc.attr("httpgetresult", "speedmin"));
    stIPC_HTTPGET_result back;
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &back));
    EXPECT_EQ(bytes(stored(r)), bytes(back));

    stIPC_HTTPGET_result v6 = measured();
    v6.set_flag_inet6(1);
    iptest::setV6(v6.dstaddr6(), "2001:db8::80");
    CXmlDoc doc6;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc6.root(), &v6));
    EXPECT_STREQ("2001:db8::80", doc6.attr("httpgetresult", "dstaddr"));
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc6.root(), &back));
    EXPECT_EQ("2001:db8::80", iptest::v6(back.dstaddr6()));
}

TEST(HttpResultXml, WithoutItsTimeChildOnlyTheFlagsAndTheOverallStepLoad)
{
    CXmlDoc doc("<httpgetresult flag_running=\"1\" flag_abort=\"1\" flag_inet6=\"0\" overall_step=\"fail\" "
                "step_prepare=\"pass\" time_conn=\"9\"/>");
    stIPC_HTTPGET_result r = measured();
    EXPECT_EQ(-1, mxml_load_httpgetresult_v1(doc.root(), &r));
    stIPC_HTTPGET_result want;
    want.set_flag_running(1);
    want.set_flag_abort(1);
    want.set_overall_step(5);
    EXPECT_EQ(bytes(want), bytes(r));
}

// The required attributes in the stored order, with the place they sit.
TEST(HttpResultXml, EachRequiredAttributeMissingInTurn)
{
    CZone utc("UTC");
    const struct {
        const char* attr;
        const char* element;
    } required[] = {
        {"flag_running", "httpgetresult"},   {"flag_abort", "httpgetresult"},   {"flag_inet6", "httpgetresult"},
        {"overall_step", "httpgetresult"},   {"time_start", "kesta_testtime"},  {"time_elapse", "kesta_testtime"},
        {"step_prepare", "httpgetresult"},   {"step_connect", "httpgetresult"}, {"step_gethead", "httpgetresult"},
        {"step_download", "httpgetresult"},  {"dstaddr", "httpgetresult"},      {"time_conn", "httpgetresult"},
        {"time_head", "httpgetresult"},      {"time_data", "httpgetresult"},    {"size_head", "httpgetresult"},
        {"size_data", "httpgetresult"},      {"speedcur", "httpgetresult"},     {"speedmin", "httpgetresult"},
        {"speedmax", "httpgetresult"},       {"speedavg", "httpgetresult"},     {"err_connectdown", "httpgetresult"},
        {"err_connecterr", "httpgetresult"},
    };
    stIPC_HTTPGET_result full = measured();
    full.set_err_connectdown(1);
    full.set_err_connecterr(1);
    for (size_t i = 0; i < std::size(required); ++i) {
        SCOPED_TRACE(required[i].attr);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &full));
        mxmlElementDeleteAttr(doc.find(required[i].element), required[i].attr);
        stIPC_HTTPGET_result r = measured();
        EXPECT_EQ(-1, mxml_load_httpgetresult_v1(doc.root(), &r));
        // Each attribute before the missing one holds its value, every one
        // after it (and the missing one) is zero.
        for (size_t k = 0; k < std::size(required); ++k) {
            CXmlDoc one;
            ASSERT_EQ(0, mxml_save_httpgetresult_v1(one.root(), &r));
            const char* text = one.attr(required[k].element, required[k].attr);
            CXmlDoc src;
            ASSERT_EQ(0, mxml_save_httpgetresult_v1(src.root(), &full));
            const char* wanted = src.attr(required[k].element, required[k].attr);
            if (k < i)
                EXPECT_STREQ(wanted, text) << required[k].attr;
            else if (std::string(required[k].attr) == "dstaddr")
                EXPECT_STREQ("0.0.0.0", text);
            else if (std::string(required[k].attr) == "time_start")
                EXPECT_STREQ("1970-01-01 00:00:00", text);
            else if (std::string(required[k].attr).rfind("step", 0) == 0 || k == 3)
                EXPECT_STREQ("unknown", text) << required[k].attr;
            else
                EXPECT_STREQ("0", text) << required[k].attr;
        }
        EXPECT_EQ(0, r.with_rx_linerate());
        EXPECT_EQ(0, r.ln_tx_avg());
    }
}

TEST(HttpResultXml, TheLineRatesAreOptional)
{
    CZone utc("UTC");
    const stIPC_HTTPGET_result full = measured();
    CXmlDoc doc;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &full));
    for (const char* a : {"with_rx_linerate", "ln_rx_cur", "ln_rx_min", "ln_rx_max", "ln_rx_avg", "with_tx_linerate",
                          "ln_tx_cur", "ln_tx_min", "ln_tx_max", "ln_tx_avg", "with_linerate"})
        mxmlElementDeleteAttr(doc.find("httpgetresult"), a);
    stIPC_HTTPGET_result r;
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &r));
    stIPC_HTTPGET_result want = stored(full);
    for (uint32_t at = stIPC_HTTPGET_result::with_rx_linerate_offset; at < 160; ++at)
        want.wire[at] = 0;
    EXPECT_EQ(bytes(want), bytes(r));
}

// ---- captions and tables ----

TEST(HttpHtml, TheTotalTimeAndSizeFollowTheDownloadsStep)
{
    const struct {
        int32_t gethead, download, timeHead, timeData, sizeHead, sizeData;
        const char *time, *net, *tel;
    } cases[] = {
        {6, 0, 30, 4200, 512, 1024, "30 ms", "512 Bytes", "4.096 kbit"},
        {6, 3, 30, 4200, 512, 1024, "30 ms", "512 Bytes", "4.096 kbit"},
        {0, 0, 30, 4200, 512, 1024, "&nbsp;", "&nbsp;", "&nbsp;"},
        {6, 4, 30, 4200, 512, 1024, "4230 ms", "1.500 kB", "12.288 kbit"},
        {6, 5, 30, 4200, 512, 1024, "4230 ms", "1.500 kB", "12.288 kbit"},
        {6, 6, 30, 4200, 512, 1024, "4230 ms", "1.500 kB", "12.288 kbit"},
        {6, 6, INT32_MAX, 1, INT32_MAX, 1, "2147483648 ms", "2.000 GB", "17.180 Gbit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.gethead) + "/" + std::to_string(c.download) + "/" + c.time);
        stIPC_HTTPGET_result r;
        r.set_step_gethead(c.gethead);
        r.set_step_download(c.download);
        r.set_time_head(c.timeHead);
        r.set_time_data(c.timeData);
        r.set_size_head(c.sizeHead);
        r.set_size_data(c.sizeData);
        char time[KESTA_CAPTION_SIZE], net[KESTA_CAPTION_SIZE], tel[KESTA_CAPTION_SIZE];
        ASSERT_EQ(0, _httpget_totdattime_to_caption(&r, time));
        ASSERT_EQ(0, _httpget_totsize_to_caption(&r, net, tel));
        EXPECT_STREQ(c.time, time);
        EXPECT_STREQ(c.net, net);
        EXPECT_STREQ(c.tel, tel);
    }
    char text[KESTA_CAPTION_SIZE];
    EXPECT_EQ(-1, _httpget_totdattime_to_caption(nullptr, text));
    EXPECT_EQ(-1, _httpget_totsize_to_caption(nullptr, text, text));
    EXPECT_EQ(-1, _httpget_overall_to_caption(nullptr, text));
}

TEST(HttpHtml, TheStatusCaption)
{
    const struct {
        int abort, down, error, overall;
        const char* text;
    } cases[] = {
        {1, 1, 1, 6, "Test Abort"},
        {0, 1, 1, 6, "Error: Connection Down!"},
        {0, 0, 1, 6, "Error: Connection Error!"},
        {0, 0, 0, 6, "PASS"},
        {0, 0, 0, 5, "FAILED"},
        {0, 0, 0, 4, "In Progress..."},
        {0, 0, 0, 3, "&nbsp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stIPC_HTTPGET_result r;
        r.set_flag_abort(c.abort);
        r.set_err_connectdown(c.down);
        r.set_err_connecterr(c.error);
        r.set_overall_step(c.overall);
        char text[KESTA_CAPTION_SIZE];
        ASSERT_EQ(0, _httpget_overall_to_caption(&r, text));
        EXPECT_STREQ(c.text, text);
    }
}

TEST(HttpHtml, TheServerAddressOnlyOnceThePreparationPassed)
{
    const struct {
        int32_t prepare, inet6;
        const char* shown;
    } cases[] = {
        {6, 0, "192.0.2.80"}, {6, 1, "2001:db8::80"}, {5, 0, "&nbsp;"}, {4, 1, "&nbsp;"}, {0, 0, "&nbsp;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.prepare) + "/" + c.shown);
        stIPC_HTTPGET_result r = measured();
        r.set_step_prepare(c.prepare);
        r.set_flag_inet6(c.inet6);
        iptest::setV6(r.dstaddr6(), "2001:db8::80");
        const std::string html = captured([&](FILE* f) { html_dumpresult_httpget(&r, f, "", 4); });
        EXPECT_NE(std::string::npos,
                  html.find(std::string("<td colspan=2>HTTP Server Address</td><td colspan=2>") + c.shown + "</td>"))
            << html;
    }
}

TEST(HttpHtml, TheResultTablesInTheirOrderWithoutTheTransmitRates)
{
    const stIPC_HTTPGET_result r = measured();
    const std::string html = captured([&](FILE* f) { EXPECT_EQ(0, html_dumpresult_httpget(&r, f, "", 4)); });
    const std::string row = "\t<tr><font size=\"4\"> <td>";
    ASSERT_NO_FATAL_FAILURE(iptest::expectInOrder(
        html, {
                  "<table border=\"1\">\n\t<tr><font size=\"4\"> <td colspan=2>Status</td><td colspan=2>PASS</td>"
                  "</font></tr>\n",
                  "</table><table border=\"1\">\n" + row + "Connection Time</td><td>12 ms</td> </font></tr>\n",
                  row + "Total Data Transfer Time</td><td>4230 ms</td> </font></tr>\n</table>",
                  "<br>Data Transfer Size</br>\n<table border=\"1\">\n" + row +
                      "Data Transfer Size</td><td>15.000 MB</td> <td>125.829 Mbit</td></font></tr>\n</table>",
                  "<br>Line Rate(RX)</br>\n",
                  row + "Current</td>",
                  row + "Min</td>",
                  row + "Max</td>",
                  row + "Average</td>",
                  "<br>HTTP Throughput</br>\n<table border=\"1\">\n",
                  row + "Current Speed</td>",
                  row + "Minimum Speed</td><td>&nbsp;</td> <td>&nbsp;</td>",
                  row + "Average Speed</td>",
                  "</table>\n",
              }));
    EXPECT_EQ(std::string::npos, html.find("TX")) << "the transmit line rates are not reported";
    stIPC_HTTPGET_result noRates = r;
    noRates.set_with_rx_linerate(2);
    const std::string without = captured([&](FILE* f) { html_dumpresult_httpget(&noRates, f, "", 4); });
    EXPECT_EQ(std::string::npos, without.find("Line Rate(RX)"));
    noRates.set_with_linerate(1);
    EXPECT_NE(std::string::npos,
              captured([&](FILE* f) { html_dumpresult_httpget(&noRates, f, "", 4); }).find("Line Rate(RX)"));
    EXPECT_EQ(-1, html_dumpresult_httpget(nullptr, stdout, "", 4));
    EXPECT_EQ(-1, html_dumpsetup_httpget(nullptr, stdout, "", 4));
}

// ---- the records through the store ----

class HttpRecords : public iptest::CRecordsFixture {
protected:
    std::string profilePath(const char* key, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-prof/manport/") + key + "/" + name);
    }
    std::string resultPath(int port, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-rslt/") + CStoreManager_base::portID2portStr(port) +
                  "/iphttpget-result/" + name);
    }
    std::unique_ptr<CKestaResult_IpHttpGet> tested(int port)
    {
        auto r = make<CKestaResult_IpHttpGet>(port, 12106);
        if (!r)
            return r;
        const stIPC_HTTPGET_result report = measured();
        std::memcpy(r->getStoreBuffPtr(), report.wire, stIPC_HTTPGET_result::kSize);
        const stIPC_HTTPGET_setup setup = getSetup();
        r->setResult_meassetup(setup.wire);
        r->getNetStatOBJ(1)->getPtr_IPv4()->set_allstep(6);
        r->forceOBJValid(1);
        return r;
    }
};

TEST_F(HttpRecords, TheFactoryMakesThePortsKind)
{
    const struct {
        int port, type;
        bool made, ethcomm;
    } cases[] = {{kManPort, 10107, true, false},  {kWifiPort, 10108, true, false}, {1, 10107, true, false},
                 {0, 10107, false, false},        {0, 10108, false, false},        {kManPort, 12106, true, true},
                 {kWifiPort, 12106, true, false}, {1, 12106, true, false},         {0, 12106, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + "/" + std::to_string(c.type));
        const std::unique_ptr<CStoreOBJ_base> obj = factoryMade(c.port, c.type, c.made);
        if (!obj)
            continue;
        EXPECT_EQ(c.type, obj->getStoreType());
        switch (c.type) {
        case 10107: EXPECT_NE(nullptr, dynamic_cast<CKestaProfile_IpHttpBrowser*>(obj.get())); break;
        case 10108: EXPECT_NE(nullptr, dynamic_cast<CKestaProfile_IpHttpGet*>(obj.get())); break;
        default:
            iptest::expectReportResult<CKestaResult_IpHttpGet, CKestaResult_IpHttpGet_EthComm>(obj.get(), c.ethcomm);
        }
    }
}

TEST_F(HttpRecords, ProfilesRoundTripUnderTheirRootTypes)
{
    auto get = make<CKestaProfile_IpHttpGet>(kManPort, 10108);
    auto browser = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
    ASSERT_EQ(0, get->initDefault());
    ASSERT_EQ(0, browser->initDefault());
    *get->getPtr_Setup() = getSetup();
    *browser->getPtr_Setup() = browserSetup();
    ASSERT_EQ(0, get->saveStore("lab"));
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return browser->saveStore("lab"); });
    ASSERT_EQ(0, save.ret);
    EXPECT_EQ(std::string::npos, save.log.find(kProxySecret));

    const struct {
        const char* key;
        const char* root;
        CKestaStore_Profile* record;
    } cases[] = {{"iphttpget-setup", "httpgetsetup", get.get()}, {"ipbrowser-setup", "webbrowsersetup", browser.get()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        iptest::expectRootType(profilePath(c.key, "lab"), c.root);
        char title[512] = "", index[512] = "";
        EXPECT_EQ(0, c.record->getDocTitle(title));
        EXPECT_EQ(0, c.record->getDocIndexTitle(index));
        EXPECT_STREQ("HTTP Test Setup", title);
        EXPECT_STREQ("HTTP Test Setup Content Index", index);
    }

    const std::string text = qotest::readFile(profilePath("ipbrowser-setup", "lab"));
    EXPECT_NE(std::string::npos, text.find("proxy-pass=\"enc1:"));
    EXPECT_EQ(std::string::npos, text.find(kProxySecret));
    struct stat st = {};
    ASSERT_EQ(0, ::stat(profilePath("ipbrowser-setup", "lab").c_str(), &st));
    EXPECT_EQ(0600u, st.st_mode & 0777);

    auto getBack = make<CKestaProfile_IpHttpGet>(kManPort, 10108);
    auto browserBack = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
    ASSERT_EQ(0, getBack->loadStore("lab"));
    ASSERT_EQ(0, browserBack->loadStore("lab"));
    stIPC_HTTPGET_setup want = getSetup();
    want.set_ipv6(0);
    EXPECT_EQ(bytes(want), bytes(*getBack->getPtr_Setup()));
    EXPECT_EQ(bytes(browserSetup()), bytes(*browserBack->getPtr_Setup()));
}

TEST_F(HttpRecords, AProfileOfAnotherFormDoesNotLoad)
{
    const std::string head = "<?xml version=\"1.0\"?><data port=\"manport\" ";
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        {"the browser's type", head + "type=\"webbrowsersetup\" version=\"1.0\"><httpget/></data>"},
        {"the store key as type", head + "type=\"iphttpget-setup\" version=\"1.0\"><httpget/></data>"},
        {"version 1.1", head + "type=\"httpgetsetup\" version=\"1.1\"><httpget/></data>"},
        {"no version", head + "type=\"httpgetsetup\"><httpget/></data>"},
        {"no element", head + "type=\"httpgetsetup\" version=\"1.0\"><browser/></data>"},
        {"cut short", head + "type=\"httpgetsetup\" version=\"1.0\"><httpg"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectNoLoad<CKestaProfile_IpHttpGet>(kManPort, 10108, profilePath("iphttpget-setup", "odd"), "odd", c.text);
    }
    plant(profilePath("ipbrowser-setup", "bare"), head + "type=\"webbrowsersetup\" version=\"1.0\"><browser/></data>");
    auto b = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
    ASSERT_EQ(0, b->loadStore("bare"));
    EXPECT_EQ(8080, b->getPtr_Setup()->proxy_port());
}

TEST_F(HttpRecords, TheProfileReportsAndTheBrowsersEmptyBody)
{
    auto get = make<CKestaProfile_IpHttpGet>(kWifiPort, 10108);
    auto browser = make<CKestaProfile_IpHttpBrowser>(kWifiPort, 10107);
    ASSERT_EQ(0, get->initDefault());
    ASSERT_EQ(0, browser->initDefault());
    browser->getPtr_Setup()->set_proxy_pass(kProxySecret);
    const std::string getHtml = reportInto(*get, "get.html");
    const std::string browserHtml = reportInto(*browser, "browser.html");
    EXPECT_NE(std::string::npos, getHtml.find("<title>HTTP Test Setup</title>"));
    EXPECT_NE(std::string::npos,
              getHtml.find("<br> <font size=\"5\"> <a id=\"meassetup\">HTTP TEST Measurement Setup</a> </font> </br>\n"
                           "<table border=\"1\">\n\t<tr><font size=\"4\"> <td>Web Mode</td><td>Test</td></font></tr>\n"
                           "\t<tr><font size=\"4\"> <td>Address</td><td>http://www.example.com/</td></font></tr>\n"
                           "</table>\n"))
        << getHtml;
    EXPECT_NE(std::string::npos, browserHtml.find("<title>HTTP Test Setup</title>"));
    const size_t body = browserHtml.find("<body>\n");
    ASSERT_NE(std::string::npos, body);
    EXPECT_EQ(body + 7, browserHtml.find("</body>\n")) << "nothing between";
    EXPECT_EQ(std::string::npos, browserHtml.find(kProxySecret));

    auto odd = make<CKestaProfile_IpHttpGet>(kWifiPort, 10108);
    ASSERT_EQ(0, odd->initDefault());
    odd->getPtr_Setup()->set_urlpath("http://x/<script>");
    EXPECT_NE(std::string::npos, reportInto(*odd, "odd.html").find("http://x/&lt;script&gt;"));
}

TEST_F(HttpRecords, AResultRoundTripsAfterItsEnvironment)
{
    CZone utc("UTC");
    for (int port : {kManPort, 1}) {
        SCOPED_TRACE(port);
        auto r = tested(port);
        r->getPtr_Result()->set_err_connecterr(1);
        ASSERT_EQ(0, r->saveStore("run1"));
        const std::vector<std::string> elements = kestatest::childElements(resultPath(port, "run1"));
        ASSERT_GE(elements.size(), 3u);
        EXPECT_EQ("ipv6-result", elements[elements.size() - 3]);
        EXPECT_EQ("httpget", elements[elements.size() - 2]);
        EXPECT_EQ("httpgetresult", elements.back());

        auto back = make<CKestaResult_IpHttpGet>(port, 12106);
        ASSERT_EQ(0, back->loadStore("run1"));
        stIPC_HTTPGET_result want = stored(measured());
        want.set_err_connecterr(1);
        EXPECT_EQ(bytes(want), bytes(*back->getPtr_Result())) << "the connection flags too";
        stIPC_HTTPGET_setup setup = getSetup();
        setup.set_ipv6(0);
        EXPECT_EQ(bytes(setup), bytes(*back->getPtr_Setup()));
        EXPECT_EQ(6, back->getNetStatOBJ(0)->getPtr_IPv4()->allstep());
    }
}

TEST_F(HttpRecords, ADamagedResultLoadsWhatItHolds)
{
    const std::string head = "<?xml version=\"1.0\"?><data port=\"manport\" type=\"iphttpget-result\" version=\"1.0\">";
    plant(resultPath(kManPort, "partial"),
          head + "<httpgetresult flag_running=\"0\" flag_abort=\"0\" flag_inet6=\"0\" overall_step=\"pass\"/></data>");
    auto r = tested(kManPort);
    ASSERT_EQ(0, r->loadStore("partial")) << "the section's failure is ignored";
    EXPECT_EQ(6, r->getPtr_Result()->overall_step());
    EXPECT_EQ(0, r->getPtr_Result()->step_prepare());
    EXPECT_EQ(bytes(stIPC_HTTPGET_setup{}), bytes(*r->getPtr_Setup())) << "no setup element: cleared";

    const std::string cut = head + "<httpgetresult flag_running=\"0\" flag_ab";
    expectNoLoad<CKestaResult_IpHttpGet>(kManPort, 12106, resultPath(kManPort, "cut"), "cut", cut);
}

TEST_F(HttpRecords, TheResultReportHasTheIndexAndSectionsInOrder)
{
    auto r = tested(kManPort);
    const std::string html = reportInto(*r, "result.html");
    EXPECT_NE(std::string::npos, html.find("<title>HTTP Test Result</title>"));
    ASSERT_NO_FATAL_FAILURE(iptest::expectInOrder(
        html,
        {
            "<br> <font size=\"4\"> HTTP Test Result Content Index </font> </br>\n",
            "<a href=\"#envresult\">IP Tools Test Connection Status</a>",
            "<br> <font size=\"4\"> <a href=\"#meassetup\">HTTP Test Setup Content Index</a> </font> </br>\n",
            "<br> <font size=\"4\"> <a href=\"#measresult\">HTTP Test Result Content Index</a> </font> </br>\n",
            "<a id=\"envsetup\">IP Tools Test Connection Setup</a>",
            "<br> <font size=\"4\"> <a id=\"meassetup\">HTTP Test Setup</a> </font> </br>\n<table border=\"1\">\n",
            "<td>Web Mode</td><td>Test</td>",
            "<td>Address</td><td>http://lab.example.net/big.bin?x=1&amp;y=&lt;2&gt;</td>",
            "<br> <font size=\"4\"> <a id=\"measresult\">HTTP Test Result</a> </font> </br>\n",
            "<td colspan=2>Status</td><td colspan=2>PASS</td>",
            "<td colspan=2>HTTP Server Address</td><td colspan=2>192.0.2.80</td>",
            "<br>HTTP Throughput</br>\n",
        }));
}

}  // namespace
