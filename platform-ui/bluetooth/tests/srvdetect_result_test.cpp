// The service-detection result: the last report as status, the records
// under the indexes the reports carry, and the reports it refuses.
#include "platform-ui/bluetooth/KestaResultOBJ_BTHSrvDetect.h"
#include "platform-ui/bluetooth/tests/support/BthShellTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using bthtest::namedService;
using bthtest::srvReport;

namespace {

class SrvDetect : public ::testing::Test {
protected:
    void SetUp() override { m_ret.initOBJ(nullptr); }
    void TearDown() override { m_ret.cleanOBJ(); }
    int take(const std::vector<uint8_t>& r, int type = 20501)
    {
        return m_ret.addDataReport(1004, type, r.data(), static_cast<int>(r.size()));
    }
    std::string status()
    {
        // Starts as "x", so an expected empty status passes only if the call really writes an
        // empty string.
        char text[KESTA_BTH_CAPTION_SIZE] = "x";
        m_ret.fillOverallStatusCaption(text, sizeof text);
        return text;
    }
    std::string nameAt(int index)
    {
        // "-" stands for no place at this index, while a place that exists but is still zeroed
        // gives an empty string; the tests tell the two apart.
        const unsigned char* r = m_ret.getSrvRetData(index);
        return r ? std::string(reinterpret_cast<const char*>(r + KESTA_BTH_SRVDETECT_RECORD)) : "-";
    }
    CKestaResultOBJ_BTHSrvDetect m_ret{1004};
};

TEST_F(SrvDetect, BeforeAnyReportNothingIsThere)
{
    EXPECT_EQ(0, m_ret.isResultValid());
    EXPECT_EQ(0, m_ret.isTestRunning());
    EXPECT_EQ(0, m_ret.getSrvRetNumber());
    EXPECT_EQ(0, m_ret.getSrvRetValid());
    EXPECT_EQ("", status());
    for (int i : {-1, 0, 1})
        EXPECT_EQ(nullptr, m_ret.getSrvRetData(i));
    // Nothing to compare: the call has to return without writing through the null pointer.
    m_ret.fillOverallStatusCaption(nullptr, 0);
    // The client's scan and pair captions ignore a null buffer too.
    CKestaResultOBJ_BTHScan scan(1004);
    CKestaResultOBJ_BTHPair pair(1004);
    EXPECT_EQ(0, scan.fillOverallStatusCaption(nullptr));
    EXPECT_EQ(0, pair.fillOverallStatusCaption(nullptr));
}

TEST_F(SrvDetect, ThreeRecordsInIndexOrderAndTheStatusOfTheLast)
{
    ASSERT_EQ(0, take(srvReport(1, 0, 0, 3, 0, namedService("Dial-up"))));
    EXPECT_EQ(1, m_ret.isTestRunning());
    EXPECT_EQ("In Progress...", status());
    ASSERT_EQ(0, take(srvReport(1, 0, 0, 3, 1, namedService("Serial"))));
    ASSERT_EQ(0, take(srvReport(0, 0, 0, 3, 2, namedService("OBEX Push"))));
    EXPECT_EQ(3, m_ret.getSrvRetNumber());
    EXPECT_EQ(3, m_ret.getSrvRetValid());
    EXPECT_EQ((std::vector<std::string>{"Dial-up", "Serial", "OBEX Push", "-"}),
              (std::vector<std::string>{nameAt(0), nameAt(1), nameAt(2), nameAt(3)}));
    EXPECT_EQ(0, m_ret.isTestRunning());
    EXPECT_EQ("Accomplished", status());
    // A lower index after a higher one lowers the valid count.
    ASSERT_EQ(0, take(srvReport(0, 0, 0, 3, 0, namedService("Again"))));
    // The valid count is the index of the latest report plus one, not the number of records
    // received: index 2 gave 3, and index 0 now gives 1, while the place count stays 3.
    EXPECT_EQ(1, m_ret.getSrvRetValid());
    EXPECT_EQ("Again", nameAt(0));
    // Cleaning empties it.
    m_ret.cleanOBJ();
    m_ret.initOBJ(nullptr);
    EXPECT_EQ(0, m_ret.isResultValid());
    EXPECT_EQ(0, m_ret.getSrvRetNumber());
    EXPECT_EQ("", status());
}

TEST_F(SrvDetect, CountsOutOfRangeAndIndexesBeyondTheCountKeepOnlyTheStatus)
{
    // Counts from 1 to 256 make places; 300 and -2 make none. An index outside the count stores no
    // record, so 3 with index 5 has three places and none valid, while 256 with index 255 reaches
    // 255 + 1 = 256.
    const struct {
        const char* what;
        int32_t count, index;
        int places, valid;
    } cases[] = {
        {"no services", 0, 0, 0, 0}, {"index beyond", 3, 5, 3, 0},    {"negative index", 3, -1, 3, 0},
        {"too many", 300, 0, 0, 0},  {"negative count", -2, 0, 0, 0}, {"the most", 256, 255, 256, 256},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_ret.cleanOBJ();
        m_ret.initOBJ(nullptr);
        // The report is accepted even when its count or index is unusable. Its aborted flag is 1,
        // so the status below can only come from this report.
        ASSERT_EQ(0, take(srvReport(0, 0, 1, c.count, c.index)));
        EXPECT_EQ(1, m_ret.isResultValid());
        EXPECT_EQ(c.places, m_ret.getSrvRetNumber());
        EXPECT_EQ(c.valid, m_ret.getSrvRetValid());
        EXPECT_EQ("Aborted", status()) << "from the last report";
    }
}

TEST_F(SrvDetect, ACountChangeThrowsAwayTheRecordsGathered)
{
    ASSERT_EQ(0, take(srvReport(1, 0, 0, 2, 0, namedService("One"))));
    ASSERT_EQ(0, take(srvReport(1, 0, 0, 2, 1, namedService("Two"))));
    ASSERT_EQ(0, take(srvReport(1, 0, 0, 4, 2, namedService("Three"))));
    EXPECT_EQ(4, m_ret.getSrvRetNumber());
    // The latest index 2 plus one, although places 0 and 1 of the new table hold no record.
    EXPECT_EQ(3, m_ret.getSrvRetValid());
    EXPECT_EQ("", nameAt(0)) << "a zeroed place";
    EXPECT_EQ("Three", nameAt(2));
}

TEST_F(SrvDetect, TheStatusTestsFailedBeforeAborted)
{
    const struct {
        int32_t progress, failed, aborted;
        const char* text;
    } cases[] = {
        {1, 1, 1, "In Progress..."}, {1, 1, 0, "In Progress..."}, {0, 1, 1, "FAILED"},
        {0, 0, 1, "Aborted"},        {0, 0, 0, "Accomplished"},
    };
    // The object is not reset between cases, so the status has to follow the latest report.
    // Progress is tested first, then failed, then aborted.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(0, take(srvReport(c.progress, c.failed, c.aborted, 1, 0)));
        EXPECT_EQ(c.text, status());
    }
}

TEST_F(SrvDetect, ShortReportsOtherTypesAndNullDataAreRefused)
{
    std::vector<uint8_t> r = srvReport(1, 0, 0, 2, 0, namedService("Kept"));
    ASSERT_EQ(0, take(r));
    // The refused reports differ from the kept one in progress, failed flag, count and index, so
    // taking over even one of these would change a value checked at the end.
    std::vector<uint8_t> shortOne = srvReport(0, 1, 0, 5, 1);
    shortOne.resize(207);
    EXPECT_EQ(-1, take(shortOne));
    EXPECT_EQ(-1, take(srvReport(0, 1, 0, 5, 1), 20502));
    EXPECT_EQ(-1, m_ret.addDataReport(1004, 20501, nullptr, 208));
    EXPECT_EQ(2, m_ret.getSrvRetNumber());
    EXPECT_EQ(1, m_ret.getSrvRetValid());
    EXPECT_EQ("Kept", nameAt(0));
    EXPECT_EQ("In Progress...", status());
}

}  // namespace
