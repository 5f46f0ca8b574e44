// The IPTV results: the reports they take, the value rules of the analysis
// result's three elements, the one program a document describes, what a
// damaged document still loads, the HTML report and its copy after a save,
// and the probe result, which shows two empty headings.
#include "base/tests/support/BaseTestSupport.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaIptvXml.h"
#include "store/features/tests/support/FeatureTestSupport.h"
#include "store/features/tests/support/IptvReports.h"
#include "store/features/tests/support/IptvTestSupport.h"
#include "store/features/tests/support/TextChecks.h"
#include "store/features/tests/support/VoipTestSupport.h"
#include "store/iptools/KestaProfile_NetSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using featuretest::CDoc;
using featuretest::CNewDoc;
using featuretest::htmlOf;
using featuretest::iptvAnalysReport;
using featuretest::occurrences;
using A = stIPC_IPTV_analys;
using F = stIPTV_analys_result;
using S = stIPTV_analys_setup;

// Element names the tests search by. An attribute name alone is not enough to find a value:
// Video-Bandwidth-Percentage stands in both the summary and the streams, and Video-PID in both the
// streams and the details, so lookups take the element as well.
const char* const kTs = "IPTV-TS-Summary-Result";
const char* const kStreams = "Streams-Summary-Result";
const char* const kDetails = "Details-Result";

// An analysis result whose members the test reads.
class CAnalys : public CKestaResult_IpIPTV_Analys {
public:
    CAnalys() : CKestaResult_IpIPTV_Analys(1002) {}
    // A writable reference to the stored record, so a test can put a report in place without
    // passing through addAnalysReport and its length check. The form and the setup are read-only
    // here because tests expect them to change only through a save, a load, a clean-up or
    // setResult_meassetup.
    A& report() { return m_record; }
    const F& form() const { return m_form; }
    const S& setup() const { return m_setup; }
};

class IptvResult : public featuretest::IptvFixture {
protected:
    std::string resultPath(const std::string& name) const { return stored("kesta-rslt", "iptv-analys-result", name); }
    // The document saved from a report, its root given.
    std::string savedFrom(const A& report, const std::string& name)
    {
        CAnalys result;
        result.report() = report;
        S setup;
        kestainit_iptvanalys_setup(&setup);
        result.setResult_meassetup(setup.data());
        // Marked valid before the save, as in the other tests that store a result.
        result.forceOBJValid(1);
        EXPECT_EQ(0, result.saveStore(name.c_str()));
        return qotest::readFile(resultPath(name));
    }
};

// The attribute's value in the elements saved from the report.
std::string attribute(const A& report, const char* element, const char* name)
{
    // Writes all three elements into a fresh document and reads one attribute back. A missing
    // element or attribute gives "(absent)", which keeps it distinct from an attribute that is
    // present but empty, a case the out-of-range index test relies on.
    CNewDoc doc;
    EXPECT_EQ(0, mxml_save_iptvanalys_result_v1(doc.data(), &report));
    mxml_node_t* e = mxmlFindElement(doc.data(), doc.data(), element, nullptr, nullptr, MXML_DESCEND);
    const char* value = e ? mxmlElementGetAttr(e, name) : nullptr;
    return value ? value : "(absent)";
}

// "name=value" of each attribute of the element saved from the report.
std::vector<std::string> attributesOf(const A& report, const char* element)
{
    // Keeps the attributes in document order, which attribute() cannot show; the order check on
    // the MOS values needs it. A missing element gives an empty list, as the loop condition tests
    // the pointer first.
    CNewDoc doc;
    EXPECT_EQ(0, mxml_save_iptvanalys_result_v1(doc.data(), &report));
    mxml_node_t* e = mxmlFindElement(doc.data(), doc.data(), element, nullptr, nullptr, MXML_DESCEND);
    std::vector<std::string> all;
    for (int i = 0; e && i < mxmlElementGetAttrCount(e); ++i) {
        const char* name = nullptr;
        const char* value = mxmlElementGetAttrByIndex(e, i, &name);
        all.push_back(std::string(name) + "=" + value);
    }
    return all;
}

TEST_F(IptvResult, EachRuleFormatsItsWordAsTheTableSays)
{
    // One change to a standard report and the text expected in one attribute. The change is a
    // function so that a case can set several words at once, as the sums and percentages need.
    struct SCase {
        const char* what;
        std::function<void(A&)> set;
        const char* element;
        const char* attr;
        const char* expected;
    };
    // Builds the setter for the many cases that change only the total. The parameter is signed,
    // which is what lets a case pass -5 and expect it printed as such.
    const auto total = [](int32_t v) { return [v](A& a) { a.set_total_bandwidth(v); }; };
    // The letters in the labels are the value rules. B divides by 1024 per unit step: 1023 stays
    // in bps, 1048575 / 1024 gives 1023.999 kbps, and 1048576 turns to 1.000 Mbps. P is part * 100
    // / total, so (1 + 2) of 8 gives 37.500. M divides by 256, so 1055 gives 4.12. F2 and F3 take
    // the word as a share of 2^32, so 2147483648 is one half, with two or three decimals. Cases
    // with an empty setter expect constant text.
    const SCase cases[] = {
        {"B 1023", total(1023), kTs, "Total-Bandwidth", "1023 bps"},
        {"B 1024", total(1024), kTs, "Total-Bandwidth", "1.000 kbps"},
        {"B 1048575", total(1048575), kTs, "Total-Bandwidth", "1023.999 kbps"},
        {"B 1048576", total(1048576), kTs, "Total-Bandwidth", "1.000 Mbps"},
        {"B 0", total(0), kTs, "Total-Bandwidth", "0 bps"},
        {"B of the signed total", total(-5), kTs, "Total-Bandwidth", "-5 bps"},
        {"B of an unsigned word", [](A& a) { a.set_video_bandwidth(4294967295u); }, kStreams, "Video-Bandwidth",
         "4096.000 Mbps"},
        {"B of a sum", [](A& a) { a.set_pat_bandwidth(1023), a.set_pmt_bandwidth(1024); }, kTs, "Table-Bandwidth",
         "1.999 kbps"},
        {"P in the summary", [](A& a) { a.set_video_bandwidth(524288), a.set_total_bandwidth(1048576); }, kTs,
         "Video-Bandwidth-Percentage", "50.000"},
        {"P in the streams", [](A& a) { a.set_video_bandwidth(524288), a.set_total_bandwidth(1048576); }, kStreams,
         "Video-Bandwidth-Percentage", "50.000"},
        {"P of a sum", [](A& a) { a.set_pat_bandwidth(1), a.set_pmt_bandwidth(2), a.set_total_bandwidth(8); }, kTs,
         "Table-Bandwidth-Percentage", "37.500"},
        {"M", [](A& a) { a.set_absmosv_min(1024); }, kDetails, "Absolute-Mos_V-Min", "4.00"},
        {"M rounded", [](A& a) { a.set_mosa_avg(1055); }, kDetails, "Mos_A-Avg", "4.12"},
        {"F2", [](A& a) { a.set_absmosv_below(2147483648u); }, kDetails, "Absolute-Mos_V-Below-Threshold", "0.50"},
        {"F3 audio", [](A& a) { a.set_mosa_below(2147483648u); }, kDetails, "Below-Threshold", "0.500"},
        {"F3 frames", [](A& a) { a.set_iframe_impaired_share(2147483648u); }, kDetails, "Iframe-Impaired-Percentage",
         "0.500"},
        {"F3 packets", [](A& a) { a.set_spframe_pkt_impaired_share(2147483648u); }, kDetails,
         "SPframe-packet-Impaired-Percentage", "0.500"},
        {"D", [](A& a) { a.set_total_pids(6); }, kTs, "Total-PID-Count", "6"},
        {"D of a sum", [](A& a) { a.set_pat_packets(500), a.set_pmt_packets(510); }, kTs, "Table-Packet-Count", "1010"},
        {"a fixed percentage", total(12345), kTs, "Total-Bandwidth-Percentage", "100"},
        {"two table PIDs", [](A& a) { a.set_total_pids(9); }, kTs, "Table-PID-Count", "2"},
        {"no other PIDs", [](A& a) { a.set_total_pids(9); }, kTs, "Other-PID-Count", "0"},
        {"no other bandwidth", [](A&) {}, kTs, "Other-Bandwidth", "0"},
        {"no other share", [](A&) {}, kTs, "Other-Bandwidth-Percentage", "0"},
        {"no other packets", [](A&) {}, kTs, "Other-Packet-Count", "0"},
        {"the verdict", [](A&) {}, kTs, "TestResult", "PASS"},
        {"a stream's status", [](A&) {}, kStreams, "Audio-Status", "OK"},
        {"a stream's type", [](A&) {}, kStreams, "Video-Type", "VIDEO"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new report for each case, so that a total or a bandwidth set by one case cannot leak
        // into the next.
        A report = iptvAnalysReport();
        c.set(report);
        EXPECT_EQ(c.expected, attribute(report, c.element, c.attr));
    }
}

TEST_F(IptvResult, TheThreeElementsDescribeTheProgramTheIndexChooses)
{
    // The argument is the index of the chosen program. In these reports the video PID is 256 + 16
    // * index, so index 2 gives 288 and index 5, used further down, gives 336.
    const A report = iptvAnalysReport(2);
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_iptvanalys_result_v1(doc.data(), &report));
    featuretest::expectGolden("iptv-analys-result.xml", doc.text());

    struct SCase {
        const char* element;
        const char* attr;
        const char* expected;
    };
    // Attribute names are compared letter for letter as they stand in the stored document;
    // changing a spelling on the writing side makes the lookup return "(absent)" and fails the
    // case here.
    const SCase cases[] = {
        {kStreams, "PAT-Program", "103"},
        {kStreams, "Video-Program", "103"},
        {kStreams, "PMT-PID", "4098"},
        {kStreams, "Video-PID", "288"},
        {kStreams, "Audio-PID", "289"},
        {kTs, "Video-PID-Count", "1"},
        {kTs, "Audio-PID-Count", "3"},
        {kDetails, "Vdieo-Description", "MPEG-2 Video 2"},
        {kDetails, "Audio-Description", "MPEG-1 Layer II 2"},
        {kDetails, "NIT-Description", "Network Infomation Table"},
        {kDetails, "PCR-Accuracuy", "9"},
        {kTs, "Transport-Erros", "2"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.attr);
        EXPECT_EQ(c.expected, attribute(report, c.element, c.attr));
    }
    // The MOS triples are written minimum, maximum, average.
    const std::vector<std::string> details = attributesOf(report, kDetails);
    // True when a stands earlier in the element than b. If a is not there, find returns the end of
    // the list, which is never before another position, so the check fails.
    const auto after = [&](const std::string& a, const std::string& b) {
        return std::find(details.begin(), details.end(), a) < std::find(details.begin(), details.end(), b);
    };
    EXPECT_TRUE(after("Absolute-Mos_V-Min=4.00", "Absolute-Mos_V-Max=4.50"));
    EXPECT_TRUE(after("Absolute-Mos_V-Max=4.50", "Absolute-Mos_V-Avg=4.25"));
    EXPECT_TRUE(after("Mos_A-Max=4.25", "Mos_A-Avg=4.12"));
    EXPECT_TRUE(after("Mos_A-Avg=4.12", "Below-Threshold=0.500"));
    const std::string text = doc.text();
    // Only the chosen program is stored; the counters do not depend on it.
    EXPECT_EQ(std::string::npos, text.find("MPEG-2 Video 3"));
    // A second index over the same kind of report: the PID must follow the index, while VSTQ and
    // the total bandwidth must come out the same for both.
    const A other = iptvAnalysReport(5);
    EXPECT_EQ("336", attribute(other, kStreams, "Video-PID"));
    EXPECT_EQ(attribute(report, kDetails, "VSTQ"), attribute(other, kDetails, "VSTQ"));
    EXPECT_EQ(attribute(report, kTs, "Total-Bandwidth"), attribute(other, kTs, "Total-Bandwidth"));
}

TEST_F(IptvResult, AnIndexOutsideTheEntriesWritesZerosAndEmptyDescriptions)
{
    // 24 is the first index past the table, whose last entry is 23. The other two values are
    // negative when read as a signed 32-bit number, so a range check done on a signed type with
    // only an upper bound would accept them and read in front of the table.
    for (const uint32_t index : {24u, 0xFFFFFFFFu, 0x80000000u}) {
        SCOPED_TRACE(index);
        const A report = iptvAnalysReport(index);
        for (const char* attr : {"PAT-PID", "PAT-Program", "PMT-PID", "PMT-Program", "Video-PID", "Audio-PID"})
            EXPECT_EQ("0", attribute(report, kStreams, attr)) << attr;
        for (const char* attr : {"PAT-PID", "Video-PID", "CAT-PID", "NIT-PID"})
            EXPECT_EQ("0", attribute(report, kDetails, attr)) << attr;
        // The PID counts are taken from the chosen program too, so they fall to zero with it,
        // unlike the total bandwidth below, which belongs to the report as a whole. The PMT
        // description is constant text and also stays.
        EXPECT_EQ("0", attribute(report, kTs, "Video-PID-Count"));
        EXPECT_EQ("0", attribute(report, kTs, "Audio-PID-Count"));
        EXPECT_EQ("", attribute(report, kDetails, "Vdieo-Description"));
        EXPECT_EQ("", attribute(report, kDetails, "Audio-Description"));
        EXPECT_EQ("Program Map Table", attribute(report, kDetails, "PMT-Description"));
        EXPECT_EQ("4.000 Mbps", attribute(report, kTs, "Total-Bandwidth")) << "the counters stay";
    }
    EXPECT_EQ("4119", attribute(iptvAnalysReport(23), kStreams, "PMT-PID")) << "the last entry is one";
}

TEST_F(IptvResult, ATotalBandwidthOfZeroOrBelowGivesEveryShareAsZero)
{
    // The total is the divisor of the shares: zero would divide by zero, and a negative total
    // would turn the shares negative. Both must come out as "0.000", still with three decimals,
    // while the share of the total itself is the constant 100.
    for (const int32_t total : {0, -1, -1048576}) {
        SCOPED_TRACE(total);
        A report = iptvAnalysReport();
        report.set_total_bandwidth(total);
        for (const char* attr :
             {"Video-Bandwidth-Percentage", "Audio-Bandwidth-Percentage", "Table-Bandwidth-Percentage"})
            EXPECT_EQ("0.000", attribute(report, kTs, attr)) << attr;
        for (const char* attr : {"PAT-Bandwidth-Percentage", "PMT-Bandwidth-Percentage", "Video-Bandwidth-Percentage",
                                 "Audio-Bandwidth-Percentage"})
            EXPECT_EQ("0.000", attribute(report, kStreams, attr)) << attr;
        EXPECT_EQ("100", attribute(report, kTs, "Total-Bandwidth-Percentage"));
    }
}

TEST_F(IptvResult, DescriptionsWithoutTerminatorAreReadWithinTheirField)
{
    A report = iptvAnalysReport(0);
    stIPTV_program* p = report.programs(0);
    // Fills the 32 bytes of both texts through the raw record, leaving no zero byte to end them.
    // The writer must stop at the field's width rather than run on to the next zero: the saved
    // attribute has exactly 32 letters.
    std::memset(p->data() + stIPTV_program::video_desp_offset, 'V', 32);
    std::memset(p->data() + stIPTV_program::audio_desp_offset, 'A', 32);
    EXPECT_EQ(std::string(32, 'V'), attribute(report, kDetails, "Vdieo-Description"));
    EXPECT_EQ(std::string(32, 'A'), attribute(report, kDetails, "Audio-Description"));
    CNewDoc doc;
    ASSERT_EQ(0, mxml_save_iptvanalys_result_v1(doc.data(), &report));
    // The form's text fields keep room for a terminator, so loading drops the 32nd letter. The PID
    // checked at the end, 256 for index 0, shows that the long text did not spill over into a
    // number.
    F form;
    ASSERT_EQ(0, mxml_load_iptvanalys_result_v1(doc.data(), &form));
    EXPECT_EQ(std::string(31, 'V'), form.details_Vdieo_Description()) << "cut to the form's 31";
    EXPECT_EQ(std::string(31, 'A'), form.details_Audio_Description());
    EXPECT_EQ(256, form.details_Video_PID()) << "the next field is its own";
}

TEST_F(IptvResult, ReportsShorterThanTheirRecordAreIgnoredAndLongerOnesCut)
{
    CAnalys analys;
    CKestaResult_IpIPTV_Probe probe(1002);
    struct SCase {
        int extra;
        bool taken;
    };
    // One byte short, the exact size and one byte over. The buffers are one byte larger than the
    // records, so even the longest case reads memory that exists.
    for (const SCase c : {SCase{-1, false}, SCase{0, true}, SCase{1, true}}) {
        SCOPED_TRACE(c.extra);
        // Both objects are emptied on each pass; otherwise a refused report would leave the
        // pattern of an earlier pass behind, and the zero check could not tell refusal from
        // success.
        analys.cleanupOBJ();
        probe.cleanupOBJ();
        std::vector<uint8_t> report(A::kSize + 1);
        featuretest::fillPattern(report.data(), report.size(), 12);
        // The return value is 0 whether the report is taken or ignored, so a caller cannot learn
        // from it that a short report was dropped; only the record's content shows it.
        EXPECT_EQ(0, analys.addAnalysReport(report.data(), static_cast<int>(A::kSize) + c.extra));
        EXPECT_EQ(c.taken, featuretest::hasPattern(analys.report().data(), A::kSize, 12));
        EXPECT_EQ(!c.taken, featuretest::isZero(analys.report().data(), A::kSize));
        EXPECT_TRUE(featuretest::isZero(analys.form().data(), F::kSize)) << "the form stays";
        EXPECT_TRUE(featuretest::isZero(analys.setup().data(), S::kSize)) << "the setup copy stays";
        std::vector<uint8_t> channels(stIPC_IPTV_probe::kSize + 1);
        featuretest::fillPattern(channels.data(), channels.size(), 13);
        EXPECT_EQ(0, probe.addProbeReport(channels.data(), static_cast<int>(stIPC_IPTV_probe::kSize) + c.extra));
        EXPECT_EQ(c.taken,
                  featuretest::hasPattern(static_cast<uint8_t*>(probe.getStoreBuffPtr()), stIPC_IPTV_probe::kSize, 13));
    }
    // Depends on the last pass of the loop, which took its report: the pattern still in the record
    // proves that a null pointer neither clears nor overwrites it.
    EXPECT_EQ(0, analys.addAnalysReport(nullptr, A::kSize));
    EXPECT_TRUE(featuretest::hasPattern(analys.report().data(), A::kSize, 12)) << "a null report is ignored";
    EXPECT_EQ(0, probe.addProbeReport(nullptr, stIPC_IPTV_probe::kSize));
    // The document functions, unlike the two add methods, do report null arguments: a null
    // document, report or form each gives -1.
    EXPECT_EQ(-1, mxml_save_iptvanalys_result_v1(nullptr, &analys.report()));
    CNewDoc doc;
    EXPECT_EQ(-1, mxml_save_iptvanalys_result_v1(doc.data(), nullptr));
    EXPECT_EQ(-1, mxml_load_iptvanalys_result_v1(doc.data(), nullptr));
    EXPECT_EQ(std::string::npos, doc.text().find("Result")) << "nothing written";
}

TEST_F(IptvResult, ASavedResultLoadsItsSetupCopyAndForm)
{
    // The unique_ptr owns the profile; net is only a borrowed, typed view of it and must not be
    // deleted or outlive it. The cast is checked because the manager returns the base type.
    std::unique_ptr<CStoreOBJ_base> netObj(m_manager->allocStoreOBJ(kManPort, 10101));
    auto* net = dynamic_cast<CKestaProfile_NetSetup*>(netObj.get());
    ASSERT_NE(nullptr, net);
    ASSERT_EQ(0, net->initDefault());
    auto result = make<CKestaResult_IpIPTV_Analys>(12401);
    const A report = iptvAnalysReport(2);
    // The store buffer of this result is the report record itself, so copying into it has the same
    // effect as adding a report.
    std::memcpy(result->getStoreBuffPtr(), report.data(), KESTA_IPTV_ANALYS_REPORT_SIZE);
    S setup;
    kestainit_iptvanalys_setup(&setup);
    setup.set_url_host("239.1.1.1");
    setup.set_connect_type(1);
    result->setResult_meassetup(setup.data());
    // A null setup after a real one must leave the copy alone. The host and connect type read from
    // the reloaded object below are what prove it.
    result->setResult_meassetup(nullptr);
    result->getNetStatOBJ(1)->fillSetup(net);
    result->forceOBJValid(1);
    ASSERT_EQ(0, result->saveStore("demo"));
    const std::vector<std::string> elements = kestatest::childElements(resultPath("demo"));
    // Stops the test if there are fewer than four elements, as end() - 4 would otherwise point
    // before the start of the list.
    ASSERT_GE(elements.size(), 4u);
    EXPECT_EQ((std::vector<std::string>{"iptvsetup", kTs, kStreams, kDetails}),
              std::vector<std::string>(elements.end() - 4, elements.end()));
    EXPECT_NE(elements.end(), std::find(elements.begin(), elements.end(), "ipv4-setup")) << "the network context";

    CAnalys back;
    // Filled with a pattern before the load, so that the zero check at the end shows that loading
    // clears the report and not merely that it was never set.
    featuretest::fillPattern(back.report().data(), A::kSize, 2);
    ASSERT_EQ(0, back.loadStore("demo"));
    EXPECT_EQ("239.1.1.1", back.setup().url_host());
    EXPECT_EQ(1, back.setup().connect_type());
    EXPECT_EQ(3, back.form().Actual_Programs());
    EXPECT_EQ("4.000 Mbps", back.form().Total_Bandwidth());
    EXPECT_EQ("75.000", back.form().Video_Bandwidth_Percentage());
    EXPECT_EQ(103, back.form().streams_PAT_Program());
    EXPECT_EQ("MPEG-1 Layer II 2", back.form().details_Audio_Description());
    EXPECT_EQ(10, back.form().PTS());
    EXPECT_EQ(5, back.form().PID());
    EXPECT_NE(nullptr, back.getNetStatOBJ(0));
    EXPECT_TRUE(featuretest::isZero(back.report().data(), A::kSize)) << "the report is not stored";
}

// The document with one change made to its root element.
std::string edited(const std::string& text, const std::function<void(mxml_node_t*)>& change)
{
    // Parses the text, lets the caller alter the tree and writes it out again. Only the root node
    // is serialised, so the XML declaration is put back in front. The string from
    // mxmlSaveAllocString belongs to the caller and is released with free; if it is null, the
    // result is the declaration alone.
    CDoc doc(text);
    EXPECT_NE(nullptr, doc.data());
    change(doc.data());
    char* out = mxmlSaveAllocString(doc.data(), MXML_NO_CALLBACK);
    const std::string result = std::string("<?xml version=\"1.0\"?>") + (out ? out : "");
    std::free(out);
    return result;
}

std::function<void(mxml_node_t*)> dropElement(const char* name)
{
    // The ASSERT leaves only this function object, in time to keep a null node away from
    // mxmlDelete; the calling test carries on with the failure recorded.
    return [name](mxml_node_t* data) {
        mxml_node_t* e = mxmlFindElement(data, data, name, nullptr, nullptr, MXML_DESCEND);
        ASSERT_NE(nullptr, e) << name;
        mxmlDelete(e);
    };
}

std::function<void(mxml_node_t*)> dropAttributes(const char* element, std::vector<const char*> names)
{
    // The names are captured by value because the returned function runs after this call has
    // ended. Checking that an attribute exists before deleting it keeps a renamed attribute from
    // turning the test into one that removes nothing.
    return [element, names](mxml_node_t* data) {
        mxml_node_t* e = mxmlFindElement(data, data, element, nullptr, nullptr, MXML_DESCEND);
        ASSERT_NE(nullptr, e) << element;
        for (const char* name : names) {
            EXPECT_NE(nullptr, mxmlElementGetAttr(e, name)) << name;
            mxmlElementDeleteAttr(e, name);
        }
    };
}

TEST_F(IptvResult, ADocumentMissingAPartLoadsWhatCameBefore)
{
    // One intact document is the source of all the damaged ones, so each differs from a loadable
    // file by a single kind of damage.
    const std::string text = savedFrom(iptvAnalysReport(2), "full");

    plant("kesta-rslt", "iptv-analys-result", "nodetails", edited(text, dropElement(kDetails)));
    CAnalys nodetails;
    ASSERT_EQ(0, nodetails.loadStore("nodetails")) << "the document loads";
    EXPECT_EQ("PASS", nodetails.form().TestResult());
    EXPECT_EQ(0, nodetails.form().Other_Packet_Count());
    EXPECT_EQ("0", nodetails.form().Other_Bandwidth_Percentage()) << "the last of the summary";
    EXPECT_EQ(510, nodetails.form().streams_PMT_Packet_Count());
    EXPECT_EQ("OK", nodetails.form().streams_Audio_Status()) << "the last of the streams";
    // The detail fields run from this offset to the end of the form, so a single range covers them
    // all.
    EXPECT_TRUE(
        featuretest::isZero(nodetails.form().data() + F::details_PAT_PID_offset, F::kSize - F::details_PAT_PID_offset))
        << "every detail zero";
    EXPECT_EQ("192.168.0.1", nodetails.setup().url_host());

    // Reading stops at the first attribute missing, in the form's order.
    plant("kesta-rslt", "iptv-analys-result", "gap", edited(text, dropAttributes(kStreams, {"PMT-Bandwidth"})));
    // The stop reaches beyond its own element: the rest of the streams and all the details stay
    // zero, while the summary, read earlier, keeps its 3 programs. The position in the form's
    // order decides what survives, not the position in the file.
    CAnalys gap;
    ASSERT_EQ(0, gap.loadStore("gap"));
    EXPECT_EQ(4098, gap.form().streams_PMT_PID());
    EXPECT_EQ(510, gap.form().streams_PMT_Packet_Count()) << "read before the bandwidth in the form's order";
    EXPECT_EQ("", gap.form().streams_PMT_Bandwidth());
    EXPECT_EQ(0, gap.form().streams_Video_PID());
    EXPECT_EQ(0, gap.form().details_PAT_PID());
    EXPECT_EQ(3, gap.form().Actual_Programs());

    plant("kesta-rslt", "iptv-analys-result", "nots", edited(text, dropElement(kTs)));
    CAnalys nots;
    // The object's load returns 0 although the document function, called directly on the same text
    // below, returns -1: a damaged result section does not fail the load, and the setup copy is
    // still read.
    ASSERT_EQ(0, nots.loadStore("nots"));
    EXPECT_TRUE(featuretest::isZero(nots.form().data(), F::kSize)) << "nothing without the summary";
    EXPECT_EQ("192.168.0.1", nots.setup().url_host());
    CDoc doc(edited(text, dropElement(kTs)));
    // Starts with a pattern so that a failed load can be seen to empty the form instead of leaving
    // old values in it.
    F form = featuretest::patterned<F>(3);
    EXPECT_EQ(-1, mxml_load_iptvanalys_result_v1(doc.data(), &form));
    EXPECT_TRUE(featuretest::isZero(form.data(), F::kSize)) << "cleared first";

    // Attributes that are written but never read may be missing.
    CDoc lean(edited(text, dropAttributes(kStreams, {"PAT-Type", "PMT-Type", "Video-Type", "Audio-Type", "PMT-Program",
                                                     "Video-Program", "Audio-Program"})));
    EXPECT_EQ(0, mxml_load_iptvanalys_result_v1(lean.data(), &form));
    EXPECT_EQ(5, form.PID());

    // A truncated file fails its load and stays on the disk.
    plant("kesta-rslt", "iptv-analys-result", "cut", text.substr(0, text.size() / 2));
    CAnalys cut;
    EXPECT_EQ(-1, cut.loadStore("cut"));
    EXPECT_FALSE(cut.isOBJValid());
    EXPECT_EQ(text.substr(0, text.size() / 2), qotest::readFile(resultPath("cut")));
}

TEST_F(IptvResult, TheHtmlReportMatchesItsGolden)
{
    F form;
    const A report = iptvAnalysReport(2);
    // Fills the form straight from the report, so the HTML is checked without a save and a load in
    // between.
    kesta_iptv_fill_result(&report, &form);
    const std::string html =
        htmlOf([&](FILE* f) { EXPECT_EQ(0, html_dumpresult_ipiptv_analys(&form, f, "measresult", 4)); });
    featuretest::expectGolden("iptv-analys-result.html", html);
    // Every heading under the one id; the PAT's program in every stream row.
    EXPECT_EQ(7u, occurrences(html, "<br> <font size=\"5\"> <a id=\"measresult-IPTV\"> "));
    EXPECT_EQ(occurrences(html, "<a id="), occurrences(html, "<a id=\"measresult-IPTV\""));
    EXPECT_EQ(4u, occurrences(html, " <td>103</td> <td>"));
    EXPECT_NE(std::string::npos, html.find("<td>VIDEO</td> <td>288</td> <td>ES</td> <td>103</td>"));
    EXPECT_EQ(12u, occurrences(html, "<table border=\"1\">"));
    EXPECT_EQ(occurrences(html, "<table "), occurrences(html, "</table>"));
    // Without a prefix the id is plain "IPTV"; with one it is the prefix, a dash and "IPTV". The
    // font is one step above the number passed: 4 gives headings of size 5, and 2 gives size 3.
    const std::string plain = htmlOf([&](FILE* f) { html_dumpresult_ipiptv_analys(&form, f, nullptr, 2); });
    EXPECT_NE(std::string::npos, plain.find("<br> <font size=\"3\"> <a id=\"IPTV\"> IPTV-TS Summary </a>"));
}

TEST_F(IptvResult, TextsFromTheStreamAreEscapedInTheReport)
{
    A report = iptvAnalysReport(1);
    // The description holds the characters that HTML gives a meaning to, and the id prefix passed
    // below holds a quote that would otherwise end the attribute early.
    report.programs(1)->set_video_desp("H.264 <High> & \"Main\"");
    F form;
    kesta_iptv_fill_result(&report, &form);
    const std::string html = htmlOf([&](FILE* f) { html_dumpresult_ipiptv_analys(&form, f, "a\"b", 4); });
    EXPECT_NE(std::string::npos, html.find("<td>H.264 &lt;High&gt; &amp; &quot;Main&quot;</td>"));
    EXPECT_NE(std::string::npos, html.find("<a id=\"a&quot;b-IPTV\">"));
    EXPECT_EQ(std::string::npos, html.find("<High>"));
}

// Compares the HTML written by the save with the HTML produced from the stored document. The raw
// report is not in that document, so whatever the page shows has to come from the form, the setup
// copy and the network context; a value taken from the report alone would make the two differ.
TEST_F(IptvResult, TheCopyAfterASaveIsTheReportOfTheFileLoadedAgain)
{
    std::unique_ptr<CStoreOBJ_base> netObj(m_manager->allocStoreOBJ(kManPort, 10101));
    auto* net = dynamic_cast<CKestaProfile_NetSetup*>(netObj.get());
    ASSERT_NE(nullptr, net);
    ASSERT_EQ(0, net->initDefault());
    auto result = make<CKestaResult_IpIPTV_Analys>(12401);
    result->getNetStatOBJ(1)->fillSetup(net);
    const A report = iptvAnalysReport(2);
    result->addAnalysReport(report.data(), KESTA_IPTV_ANALYS_REPORT_SIZE);
    S setup;
    kestainit_iptvanalys_setup(&setup);
    result->setResult_meassetup(setup.data());
    result->forceOBJValid(1);
    ASSERT_EQ(0, result->saveStore("copy"));
    const std::string copy = qotest::readFile(copyOf("iptv-analys-result", "copy"));
    EXPECT_NE(std::string::npos, copy.find("<td width=\"160\">Actual Programs</td>"));
    EXPECT_NE(std::string::npos, copy.find(" <td>3</td> <td>1</td> <td>2</td>")) << copy;

    auto back = make<CKestaResult_IpIPTV_Analys>(12401);
    ASSERT_EQ(0, back->loadStore("copy"));
    // The full text is compared, so any difference in values, order or spacing fails here. The
    // checks after it then hold for both pages.
    EXPECT_EQ(copy, reportInto(*back, "reloaded.html"));
    EXPECT_NE(std::string::npos, copy.find("IPTV Test Result Content Index"));
    EXPECT_NE(std::string::npos, copy.find("<a href=\"#meassetup\">IPTV Test Setup</a>"));
    EXPECT_NE(std::string::npos, copy.find("<br> <font size=\"4\"> <a id=\"measresult\">IPTV Test Result</a>"));
    EXPECT_NE(std::string::npos, copy.find("<td>URL</td><td>192.168.0.1</td>"));
}

TEST_F(IptvResult, AWriterThatFailsFailsItsSectionWhileLoadingTolerates)
{
    CAnalys result;
    result.report() = iptvAnalysReport();
    // The section handlers treat a null node in opposite ways: saving returns -1, loading returns
    // 0. A root without any of the elements is tolerated by loading as well.
    EXPECT_EQ(-1, result.onSaveImpl_meassetup(nullptr, "x"));
    EXPECT_EQ(-1, result.onSaveImpl_measresult(nullptr, "x"));
    EXPECT_TRUE(featuretest::isZero(result.form().data(), F::kSize)) << "no form from a failed save";
    EXPECT_EQ(0, result.onLoadImpl_meassetup(nullptr, "x", "1.0"));
    EXPECT_EQ(0, result.onLoadImpl_measresult(nullptr, "x", "1.0"));
    CDoc empty("<data/>");
    EXPECT_EQ(0, result.onLoadImpl_measresult(empty.data(), "x", "1.0"));
    // Comes last on purpose: a successful save fills the form, and the earlier check that a failed
    // save leaves it empty would no longer hold after this.
    CNewDoc doc;
    EXPECT_EQ(0, result.onSaveImpl_measresult(doc.data(), "x"));
    EXPECT_EQ(3, result.form().Actual_Programs()) << "a save fills the form";
}

TEST_F(IptvResult, CleaningTheTestResultKeepsTheSetupCopy)
{
    CAnalys result;
    result.report() = iptvAnalysReport();
    S setup;
    kestainit_iptvanalys_setup(&setup);
    result.setResult_meassetup(setup.data());
    result.forceOBJValid(1);
    ASSERT_EQ(0, result.saveStore("clean"));
    // Makes sure the save has filled the form; without it, the zero check after cleaning would
    // pass on a form that had been empty all along.
    ASSERT_FALSE(featuretest::isZero(result.form().data(), F::kSize));
    EXPECT_EQ(0, result.cleanTestResult());
    EXPECT_TRUE(featuretest::isZero(result.report().data(), A::kSize));
    EXPECT_TRUE(featuretest::isZero(result.form().data(), F::kSize));
    // cleanTestResult clears the report and the form but leaves the setup unchanged to the last
    // byte; cleanupOBJ, called next, clears the setup too.
    EXPECT_EQ(0, std::memcmp(setup.data(), result.setup().data(), S::kSize));
    result.cleanupOBJ();
    EXPECT_TRUE(featuretest::isZero(result.setup().data(), S::kSize)) << "the clean-up empties it all";

    CKestaResult_IpIPTV_Probe probe(1002);
    const stIPC_IPTV_probe channels = featuretest::iptvProbeReport(4);
    probe.addProbeReport(channels.data(), stIPC_IPTV_probe::kSize);
    // Read back before cleaning, so that the zero check that follows is known to start from a
    // filled record.
    EXPECT_EQ(4, static_cast<stIPC_IPTV_probe*>(probe.getStoreBuffPtr())->chan_num());
    EXPECT_EQ(0, probe.cleanTestResult());
    EXPECT_TRUE(featuretest::isZero(probe.getStoreBuffPtr(), stIPC_IPTV_probe::kSize));
}

TEST_F(IptvResult, TheProbeResultShowsItsHeadingsWithNothingUnderThem)
{
    auto probe = make<CKestaResult_IpIPTV_Probe>(12400);
    const stIPC_IPTV_probe channels = featuretest::iptvProbeReport(3);
    probe->addProbeReport(channels.data(), stIPC_IPTV_probe::kSize);
    probe->forceOBJValid(1);
    ASSERT_EQ(0, probe->saveStore("probe"));
    const std::string text = qotest::readFile(stored("kesta-rslt", "iptv-probe-result", "probe"));
    // The channels were added to the object but must not reach the document. That is why the
    // object loaded at the end has an all-zero record, although its load succeeds.
    EXPECT_EQ(std::string::npos, text.find("239.1.1")) << text;
    EXPECT_EQ(std::string::npos, text.find("iptvsetup"));
    const std::string html = qotest::readFile(copyOf("iptv-probe-result", "probe"));
    EXPECT_NE(std::string::npos, html.find("IPTV Test Result Content Index"));
    EXPECT_NE(std::string::npos, html.find("<br> <font size=\"4\"> <a href=\"#meassetup\">IPTV Test Setup</a> "
                                           "</font> </br>\n<br> <font size=\"4\"> <a href=\"#measresult\">IPTV Test "
                                           "Result</a> </font> </br>\n"));
    // The two headings are matched as one string together with the closing body tag, which proves
    // that nothing is printed between them or after them.
    EXPECT_NE(std::string::npos, html.find("<br> <font size=\"4\"> <a id=\"meassetup\">IPTV Test Setup</a> </font> "
                                           "</br>\n<br> <font size=\"4\"> <a id=\"measresult\">IPTV Test Result</a> "
                                           "</font> </br>\n</body>"))
        << html;
    EXPECT_EQ(std::string::npos, html.find("239.1.1"));
    auto back = make<CKestaResult_IpIPTV_Probe>(12400);
    EXPECT_EQ(0, back->loadStore("probe"));
    EXPECT_TRUE(featuretest::isZero(back->getStoreBuffPtr(), stIPC_IPTV_probe::kSize));
    // Starts with other text so that the comparison shows the buffer is overwritten. A null buffer
    // is accepted and also returns 0.
    char title[512] = "x";
    EXPECT_EQ(0, back->getDocIndexTitle(title));
    EXPECT_STREQ("IPTV Test Result Content Index", title);
    EXPECT_EQ(0, back->getDocIndexTitle(nullptr));
}

// The rows of the three elements, checked against the records they name.
struct SRow {
    const char* element;
    const char* attr;
    std::string rule;
    char where;
    uint32_t at, also;
    int32_t formOffset;
};

std::vector<SRow> rows()
{
    // Expands the row tables into data. Each source macro yields three initialisers, the letter
    // and two offsets, so SUM(a, b) becomes 'S', a, b and fills where, at and also. The rule is
    // kept as its own spelling through #rule.
    std::vector<SRow> all;
    const char* element = nullptr;
#define AT(o) 'A', (o), 0u
#define PROG(o) 'P', (o), 0u
#define SUM(a, b) 'S', (a), (b)
#define TEXT(t) 'T', 0u, 0u
#define IPTV_ATTR(name, rule, source, field) \
    all.push_back(SRow{element, name, #rule, source, static_cast<int32_t>(F::field##_offset)});
#define IPTV_ATTR_UNREAD(name, rule, source) all.push_back(SRow{element, name, #rule, source, -1});
    // Must be set before the include that follows, as the rows pick up whatever element is current
    // when they are pushed. The macros are undefined after the last table so they do not reach
    // later code.
    element = kTs;
#include "store/features/IptvTsSummary.def"
    element = kStreams;
#include "store/features/IptvStreamsSummary.def"
    element = kDetails;
#include "store/features/IptvDetails.def"
#undef IPTV_ATTR_UNREAD
#undef IPTV_ATTR
#undef TEXT
#undef SUM
#undef PROG
#undef AT
    return all;
}

template <class Record>
const record_field* fieldAt(uint32_t offset)
{
    // Needs an exact match on the offset, so a row that points into the middle of a field finds
    // nothing. Fields whose name begins with "unread" are passed over, and a row that names one
    // gets null as well.
    for (const record_field* f = Record::fields(); f != Record::fields() + Record::fieldCount(); ++f)
        if (f->offset == offset && std::string(f->name).rfind("unread", 0) != 0)
            return f;
    return nullptr;
}

bool isNumber(const record_field* f)
{
    // Accepts null, so a failed lookup simply counts as "not a number" and fails the caller's
    // check without a crash.
    return f && f->width == 4 && (f->kind == RECORD_INT32 || f->kind == RECORD_UINT32);
}

TEST(IptvResultRows, EachNamesAFieldOfTheReportAndEveryFormFieldOnce)
{
    // Counts how often a form offset is named. Reading the map for an offset that no row used
    // gives 0, so the final loop, which expects exactly 1, catches both a form field left out and
    // one filled by two rows.
    std::map<int32_t, int> formUses;
    std::set<std::string> names;
    for (const SRow& r : rows()) {
        SCOPED_TRACE(std::string(r.element) + " " + r.attr);
        // insert reports false for a name already present. The element is part of the key, since
        // the same attribute name may occur in different elements.
        EXPECT_TRUE(names.insert(std::string(r.element) + "/" + r.attr).second) << "named once in its element";
        if (r.formOffset >= 0)
            ++formUses[r.formOffset];
        switch (r.where) {
        case 'A': EXPECT_TRUE(isNumber(fieldAt<A>(r.at))) << r.at; break;
        case 'S':
            EXPECT_TRUE(isNumber(fieldAt<A>(r.at))) << r.at;
            EXPECT_TRUE(isNumber(fieldAt<A>(r.also))) << r.also;
            break;
        case 'P':
            // This "S" is the name of the rule for text and has nothing to do with the letter 'S'
            // in where, which marks a sum. A program row is either text under this rule or a
            // 4-byte number.
            if (r.rule == "S")
                EXPECT_EQ(RECORD_TEXT, fieldAt<stIPTV_program>(r.at)->kind);
            else
                EXPECT_TRUE(isNumber(fieldAt<stIPTV_program>(r.at))) << r.at;
            break;
        case 'T': EXPECT_EQ("FIXED", r.rule); break;
        default: ADD_FAILURE();
        }
    }
    for (const record_field* f = F::fields(); f != F::fields() + F::fieldCount(); ++f)
        EXPECT_EQ(1, formUses[static_cast<int32_t>(f->offset)]) << f->name;
    // 143 rows in all; adding or removing a row in one of the tables means changing its count
    // here.
    EXPECT_EQ(24u + 28u + 91u, rows().size());
}

}  // namespace
