// The HTTP get and web-browser records: the block layouts, the setup and
// result elements with their fallbacks, the start time under the zone
// rules, the sealed proxy password, the report tables and their captions,
// and the profiles through the platform store manager (beside the FTP ones:
// ip_transfer_records_test.cpp; the records of every kind side by side:
// ip_test_records_test.cpp).
#include "store/StoreManager_base.h"
#include "store/iptools/IpHttpDefaults.h"
#include "store/iptools/IpHttpHtml.h"
#include "store/iptools/IpHttpTime.h"
#include "store/iptools/IpHttpXml.h"
#include "store/iptools/KestaProfile_IpHttp.h"
#include "store/iptools/KestaResult_IpHttpGet.h"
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
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using iptest::attrNames;
using iptest::bytes;
using iptest::captured;
using iptest::CXmlDoc;
using iptest::kManPort;
using iptest::http::browserSetup;
using iptest::http::CZone;
using iptest::http::getSetup;
using iptest::http::kProxySecret;
using iptest::http::measured;
using iptest::http::stored;

// Pins the byte layout of the setup and result blocks, so that a field which moves, grows or
// changes its byte order fails here before the XML and HTML tests further down give confusing
// results.
TEST(HttpBlocks, TheWireImagesOfTheCommandAndTheReport)
{
    EXPECT_EQ(148u, sizeof(stIPC_HTTPGET_setup));
    EXPECT_EQ(540u, sizeof(stIPC_BROWSER_setup));
    EXPECT_EQ(168u, sizeof(stIPC_HTTPGET_result));
    // Offsets count in bytes from the start of each block. Some field sizes can be read off them:
    // url-home at 284 and url-start at 412 leave 128 bytes for an address, and 412 + 128 gives the
    // 540 bytes of the whole browser setup. In the same way urlpath runs from 20 to the end at
    // 148.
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
    // Multi-byte numbers lie in the block with the low byte first: 0x01020304 written at offset 20
    // must read back as 4, 3, 2, 1.
    stIPC_HTTPGET_result r;
    r.set_time_start(0x01020304);
    EXPECT_EQ((std::vector<uint8_t>{4, 3, 2, 1}), std::vector<uint8_t>(r.wire + 20, r.wire + 24));
}

// ---- the elements ----

class HttpXml : public iptest::CRecordsFixture {};

// An element that is present but bare counts as a valid setup: the load returns 0 and fills in
// defaults. An element that is absent is an error instead, see
// LongTextsKeepWhatFitsAndMissingElementsChangeNothing.
TEST_F(HttpXml, ElementsWithoutAttributesLoadTheirDefaults)
{
    CXmlDoc doc("<httpget/><browser/>");
    // The target starts out filled with the sample, so a field the load forgot to reset would keep
    // its sample value and show in the byte comparison.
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

// Saves both samples into one document, checks the attribute names, their order and some of the
// texts, then loads them into new blocks and compares byte for byte.
TEST_F(HttpXml, SetupsRoundTripWithTheProxyPasswordSealed)
{
    CXmlDoc doc;
    const stIPC_HTTPGET_setup get = getSetup();
    const stIPC_BROWSER_setup b = browserSetup();
    ASSERT_EQ(0, mxml_save_httpgetsetup_v1(doc.root(), &get));
    ASSERT_EQ(0, mxml_save_browsersetup_v1(doc.root(), &b));
    // The order of the names counts as well, since whole vectors are compared. There is no
    // attribute for the IPv6 word, which is why it cannot survive the round trip below.
    EXPECT_EQ((std::vector<std::string>{"flag_flttcp113", "urlpath", "switchon"}), attrNames(doc.find("httpget")));
    EXPECT_EQ((std::vector<std::string>{"with-javascript", "with-proxy", "proxy-addr", "proxy-port", "proxy-user",
                                        "proxy-pass", "url-home", "url-start"}),
              attrNames(doc.find("browser")));
    EXPECT_STREQ("on", doc.attr("httpget", "flag_flttcp113"));
    // The sample is switched off while the load's default is 1, so the 0 that comes back must have
    // been read from the attribute and not filled in.
    EXPECT_STREQ("0", doc.attr("httpget", "switchon"));
    EXPECT_STREQ("on", doc.attr("browser", "with-proxy"));
    // A sealed password is marked by the prefix enc1:, and the clear text must not turn up
    // anywhere in the document, not just in this attribute.
    EXPECT_EQ(0, std::strncmp("enc1:", doc.attr("browser", "proxy-pass"), 5));
    EXPECT_EQ(std::string::npos, doc.text().find(kProxySecret));

    stIPC_HTTPGET_setup getBack;
    stIPC_BROWSER_setup bBack;
    ASSERT_EQ(0, mxml_load_httpgetsetup_v1(doc.root(), &getBack));
    ASSERT_EQ(0, mxml_load_browsersetup_v1(doc.root(), &bBack));
    // The expected block is the sample with the IPv6 word cleared, because the load leaves at zero
    // what the element does not carry. The browser block has no such exception and must match in
    // full, which also proves that the password is unsealed on load.
    stIPC_HTTPGET_setup want = get;
    want.set_ipv6(0);
    EXPECT_EQ(bytes(want), bytes(getBack)) << "all but the IPv6 word";
    EXPECT_EQ(bytes(b), bytes(bBack));

    // A password without the enc1: prefix is taken as it stands, so profiles holding a plain one
    // stay readable. The port is read as a signed number with no range check: -12 comes back as
    // -12.
    CXmlDoc older("<browser proxy-pass=\"plain-old\" proxy-port=\"-12\"/>");
    ASSERT_EQ(0, mxml_load_browsersetup_v1(older.root(), &bBack));
    EXPECT_EQ("plain-old", bBack.proxy_pass()) << "an older plain password still loads";
    EXPECT_EQ(-12, bBack.proxy_port());
}

TEST_F(HttpXml, LongTextsKeepWhatFitsAndMissingElementsChangeNothing)
{
    // The address field has 128 bytes, one of them for the terminator, so 127 of the 200
    // characters stay. The cut is silent and the load still returns 0. The proxy user is cut in
    // the same way, from 70 to 63 characters.
    const std::string url(200, 'u');
    CXmlDoc doc("<httpget urlpath=\"" + url + "\" switchon=\"x\"/><browser proxy-user=\"" + std::string(70, 'n') +
                "\"/>");
    stIPC_HTTPGET_setup get;
    ASSERT_EQ(0, mxml_load_httpgetsetup_v1(doc.root(), &get));
    EXPECT_EQ(url.substr(0, 127), get.urlpath());
    // A default stands in for a missing attribute only. A switchon that is present but not a
    // number, here x, reads as 0 and not as the default 1.
    EXPECT_EQ(0, get.switchon());
    stIPC_BROWSER_setup b;
    ASSERT_EQ(0, mxml_load_browsersetup_v1(doc.root(), &b));
    EXPECT_EQ(std::string(63, 'n'), b.proxy_user());

    // With no matching element the loads return -1 before touching the target, so a caller may
    // keep its earlier setup after a failed load.
    CXmlDoc none("<ftpgetsetup/>");
    stIPC_HTTPGET_setup keep = getSetup();
    stIPC_BROWSER_setup keepB = browserSetup();
    EXPECT_EQ(-1, mxml_load_httpgetsetup_v1(none.root(), &keep));
    EXPECT_EQ(-1, mxml_load_browsersetup_v1(none.root(), &keepB));
    EXPECT_EQ(bytes(getSetup()), bytes(keep));
    EXPECT_EQ(bytes(browserSetup()), bytes(keepB));
    // Null arguments are refused with -1 on either side: the target of a load, the parent node of
    // a save and the block to be saved.
    EXPECT_EQ(-1, mxml_load_httpgetsetup_v1(none.root(), nullptr));
    EXPECT_EQ(-1, mxml_save_httpgetsetup_v1(nullptr, &keep));
    EXPECT_EQ(-1, mxml_save_browsersetup_v1(none.root(), nullptr));
    stIPC_HTTPGET_result r = measured();
    EXPECT_EQ(-1, mxml_load_httpgetresult_v1(none.root(), &r));
    EXPECT_EQ(bytes(measured()), bytes(r));
    EXPECT_EQ(-1, mxml_save_httpgetresult_v1(nullptr, &r));
}

// ---- the start time ----

TEST(HttpTime, TextsUnderTheZoneRules)
{
    // A POSIX zone text counts westward, so UTC-1 lies one hour east of UTC and time 0 reads 01:00
    // there. Berlin is two hours ahead in July and one in January, so a fixed offset could not
    // satisfy both rows. The last row is the largest time a signed 32-bit field can hold.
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
    // Month 0 of 1971 is December 1970, and day 0 of that month is November 30, which is 333 days
    // after January 1, 1970.
    EXPECT_EQ(333 * 86400, stingToTime("1971")) << "missing parts count as zero: 1971-00-00 is 1970-11-30";
}

// The stored text is local time and names no zone, so the reader applies its own. A document
// carried between machines with different zone settings shifts the start time.
TEST(HttpTime, AStartTimeReadUnderAnotherZoneShiftsByTheirDifference)
{
    stIPC_HTTPGET_result r = measured();
    CXmlDoc doc;
    {
        CZone zone("UTC");
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &r));
        EXPECT_STREQ("2023-11-14 22:13:20", doc.attr("kesta_testtime", "time_start"));
    }
    // 22:13:20 read one hour east of UTC is 21:13:20 UTC, hence 3600 seconds less than the
    // 1700000000 that was saved.
    CZone east("UTC-1");
    stIPC_HTTPGET_result back;
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &back));
    EXPECT_EQ(1700000000 - 3600, back.time_start());

    CZone utc("UTC");
    // A start time of 0 is written as the epoch's date and not left out or blank, so the attribute
    // is present for the load, which requires it.
    r.set_time_start(0);
    CXmlDoc zero;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(zero.root(), &r));
    EXPECT_STREQ("1970-01-01 00:00:00", zero.attr("kesta_testtime", "time_start"));
}

TEST(HttpTime, ATextOutsideTheStartTimesRangeLoadsZero)
{
    CZone utc("UTC");
    // The year 2100 lies beyond the largest signed 32-bit time and 1800 below the smallest one.
    // The other two texts hold no date at all.
    for (const char* text : {"2100-01-01 00:00:00", "1800-06-01 12:00:00", "", "garbage"}) {
        SCOPED_TRACE(text);
        CXmlDoc doc;
        stIPC_HTTPGET_result r = measured();
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &r));
        // The save writes a valid document first and only this attribute is then replaced, so all
        // else the load requires is still in place.
        mxmlElementSetAttr(doc.find("kesta_testtime"), "time_start", text);
        stIPC_HTTPGET_result back;
        // An unusable time text is not a failure: the load returns 0 and goes on to time_elapse
        // and the rest. A missing time_start does fail the load, see
        // EachRequiredAttributeMissingInTurn.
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
    // The start and the elapsed time sit in an element of their own, kesta_testtime, which the
    // load needs as well as httpgetresult.
    EXPECT_EQ((std::vector<std::string>{"time_start", "time_elapse"}), attrNames(doc.find("kesta_testtime")));
    EXPECT_STREQ("pass", doc.attr("httpgetresult", "overall_step"));
    EXPECT_STREQ("192.0.2.80", doc.attr("httpgetresult", "dstaddr"));
    // A minimum speed of -1 is stored as it is. Only the HTML report turns it into a blank cell.
    EXPECT_STREQ("-1", doc.attr("httpgetresult", "speedmin"));
    stIPC_HTTPGET_result back;
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc.root(), &back));
    EXPECT_EQ(bytes(stored(r)), bytes(back));

    // One attribute, dstaddr, serves both address families, and flag_inet6 decides which of the
    // two address fields is written to it. The flag is read before the address, so the load knows
    // where the text belongs.
    stIPC_HTTPGET_result v6 = measured();
    v6.set_flag_inet6(1);
    iptest::setV6(v6.dstaddr6(), "2001:db8::80");
    CXmlDoc doc6;
    ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc6.root(), &v6));
    EXPECT_STREQ("2001:db8::80", doc6.attr("httpgetresult", "dstaddr"));
    ASSERT_EQ(0, mxml_load_httpgetresult_v1(doc6.root(), &back));
    EXPECT_EQ("2001:db8::80", iptest::v6(back.dstaddr6()));
}

// The load takes the three flags and the overall step, then looks for the time child and gives up
// with -1 when there is none. step_prepare and time_conn stay zero here although the element has
// them.
TEST(HttpResultXml, WithoutItsTimeChildOnlyTheFlagsAndTheOverallStepLoad)
{
    CXmlDoc doc("<httpgetresult flag_running=\"1\" flag_abort=\"1\" flag_inet6=\"0\" overall_step=\"fail\" "
                "step_prepare=\"pass\" time_conn=\"9\"/>");
    stIPC_HTTPGET_result r = measured();
    EXPECT_EQ(-1, mxml_load_httpgetresult_v1(doc.root(), &r));
    // The expected block starts fresh, not from the sample: once the element is found, the old
    // contents are cleared even if the load fails later. The text fail stands for step value 5.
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
    // The table follows the order in which the load reads, so the time attributes come fifth and
    // sixth, between overall_step and step_prepare. The checks below depend on that order: a new
    // required attribute must go in at its reading position.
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
    // Both error flags are raised so that a value which was read can be told from one that was
    // left at zero.
    stIPC_HTTPGET_result full = measured();
    full.set_err_connectdown(1);
    full.set_err_connecterr(1);
    for (size_t i = 0; i < std::size(required); ++i) {
        SCOPED_TRACE(required[i].attr);
        CXmlDoc doc;
        ASSERT_EQ(0, mxml_save_httpgetresult_v1(doc.root(), &full));
        mxmlElementDeleteAttr(doc.find(required[i].element), required[i].attr);
        // Starting from a filled block shows that the attributes after the gap are really cleared
        // and do not just keep older values.
        stIPC_HTTPGET_result r = measured();
        EXPECT_EQ(-1, mxml_load_httpgetresult_v1(doc.root(), &r));
        // Each attribute before the missing one holds its value, every one
        // after it (and the missing one) is zero.
        for (size_t k = 0; k < std::size(required); ++k) {
            // The partly loaded block is saved again and compared as text with a save of the full
            // one, so numbers, steps, addresses and times can share one loop.
            CXmlDoc one;
            ASSERT_EQ(0, mxml_save_httpgetresult_v1(one.root(), &r));
            const char* text = one.attr(required[k].element, required[k].attr);
            CXmlDoc src;
            ASSERT_EQ(0, mxml_save_httpgetresult_v1(src.root(), &full));
            const char* wanted = src.attr(required[k].element, required[k].attr);
            // With time_elapse missing, for example, i is 5: rows 0 to 4 must hold their values,
            // rows 5 and up the text that a zero gives. That text depends on the kind of field.
            // Index 3 is overall_step, which is a step too but does not start with step, so it is
            // named by its position.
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
        // The line rates are not among the required attributes. They too stay zero after each
        // failure, even when the last required attribute is the one missing.
        EXPECT_EQ(0, r.with_rx_linerate());
        EXPECT_EQ(0, r.ln_tx_avg());
    }
}

// ---- captions and tables ----

TEST(HttpHtml, TheTotalTimeAndSizeFollowTheDownloadsStep)
{
    // Worked through: 30 + 4200 gives 4230 ms, and 512 + 1024 gives 1536 bytes. Byte units go by
    // 1024, so that is 1.500 kB; bit units go by 1000, so 1536 * 8 = 12288 is 12.288 kbit. In the
    // last row the sums pass the signed 32-bit range, so they must be formed in a wider type or
    // they would turn negative.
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

// Only preparation step 6 shows the address. Steps 0, 4 and 5 give a blank cell, even though the
// block holds addresses in each row.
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
        // The IPv6 field is filled in each row, also where the IPv4 address is expected, so the
        // flag alone must make the choice.
        iptest::setV6(r.dstaddr6(), "2001:db8::80");
        const std::string html = captured([&](FILE* f) { html_dumpresult_httpget(&r, f, "", 4); });
        EXPECT_NE(std::string::npos,
                  html.find(std::string("<td colspan=2>HTTP Server Address</td><td colspan=2>") + c.shown + "</td>"))
            << html;
    }
}

// Compares the report's markup literally, tabs, line breaks and closing tags included, so a change
// to the layout has to be made here too.
TEST(HttpHtml, TheResultTablesInTheirOrderWithoutTheTransmitRates)
{
    const stIPC_HTTPGET_result r = measured();
    const std::string html = captured([&](FILE* f) { EXPECT_EQ(0, html_dumpresult_httpget(&r, f, "", 4)); });
    const std::string row = "\t<tr><font size=\"4\"> <td>";
    // The size row shows both unit systems again: 15.000 MB is 15728640 bytes, and times 8 that is
    // 125829120 bits, shown as 125.829 Mbit. The minimum speed of -1 gives blank cells.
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
    // The receive table depends on two fields, and 1 is the value that shows it. With
    // with_rx_linerate at 2 the table is gone; setting with_linerate to 1 brings it back while the
    // other field is still 2.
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
    // Builds the place of a stored profile under the fixture's directory: the key is the folder of
    // one kind of profile, the name is the file in it, as in ipbrowser-setup/lab.
    std::string profilePath(const char* key, const std::string& name) const
    {
        return at(std::string("home/kesta/kesta-prof/manport/") + key + "/" + name);
    }
};

TEST_F(HttpRecords, ProfilesRoundTripUnderTheirRootTypes)
{
    auto get = make<CKestaProfile_IpHttpGet>(kManPort, 10108);
    auto browser = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
    // The defaults go in first and the samples are written over them through the setup pointers,
    // so the samples are what gets saved.
    ASSERT_EQ(0, get->initDefault());
    ASSERT_EQ(0, browser->initDefault());
    *get->getPtr_Setup() = getSetup();
    *browser->getPtr_Setup() = browserSetup();
    ASSERT_EQ(0, get->saveStore("lab"));
    // The browser save runs with its log captured, because its setup carries the proxy password,
    // which must not leak into the log either.
    const storetest::Outcome save = storetest::runLogged("saveStore", [&] { return browser->saveStore("lab"); });
    ASSERT_EQ(0, save.ret);
    EXPECT_EQ(std::string::npos, save.log.find(kProxySecret));

    // Three names belong to each kind and need not agree: the folder key, the root type in the
    // file and the setup element inside it. The browser profile uses ipbrowser-setup,
    // webbrowsersetup and browser. The document titles are the same for both kinds.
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

    // Reads the file as raw text and not through the record, since a load would unseal the
    // password and hide how it was stored.
    const std::string text = qotest::readFile(profilePath("ipbrowser-setup", "lab"));
    EXPECT_NE(std::string::npos, text.find("proxy-pass=\"enc1:"));
    EXPECT_EQ(std::string::npos, text.find(kProxySecret));
    struct stat st = {};
    ASSERT_EQ(0, ::stat(profilePath("ipbrowser-setup", "lab").c_str(), &st));
    // The mask drops the file type bits and leaves the permissions: the file must be readable and
    // writable by its owner alone.
    EXPECT_EQ(0600u, st.st_mode & 0777);

    // New records, made with the same port and numbers as the saved ones, do the loading, so the
    // setups compared below can only have come from the store.
    auto getBack = make<CKestaProfile_IpHttpGet>(kManPort, 10108);
    auto browserBack = make<CKestaProfile_IpHttpBrowser>(kManPort, 10107);
    ASSERT_EQ(0, getBack->loadStore("lab"));
    ASSERT_EQ(0, browserBack->loadStore("lab"));
    stIPC_HTTPGET_setup want = getSetup();
    // The get setup loses its IPv6 word here just as in the plain XML round trip, while the
    // browser setup returns whole, password included.
    want.set_ipv6(0);
    EXPECT_EQ(bytes(want), bytes(*getBack->getPtr_Setup()));
    EXPECT_EQ(bytes(browserSetup()), bytes(*browserBack->getPtr_Setup()));
}

}  // namespace
