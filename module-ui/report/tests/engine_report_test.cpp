// The BERT report over the whole engine on the USB server stand-in: an
// optical STM-1 looped back, a 10 s timed test with the loop cable pulled
// for 2 s; the report's section LOS seconds and its LOS event are the
// engine's own. The same test on a VC-4 carrying 140 Mbit/s with pattern
// errors: the report's G.821 and G.826 rows read what the remote line reads.
// And the ratios of a test with few errors, in the written document as the
// pages show them.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ComplexTrigger.h"
#include "engine/remote/tests/support/RcmdLine.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/widgets/CEventStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

constexpr uint32_t kTicksPerSecond = 10;

CEventStore* g_engineStore = nullptr;
CEventStore* engineStore(int port)
{
    return port == 0 ? g_engineStore : nullptr;
}

// Starts a timed test of seconds on instance 0.
void StartTimed(blocktest::CBlockEngine& engine, uint32_t seconds)
{
    CParamManager* params = ppParameterManager[0];
    params->StartWrite(0);
    ppTriggerMode[0]->Write(TRIGGER_MODE_TIMED, 0);
    ppRunTimeNumber[0]->Write(seconds, 0);
    ppRunTimeUnit[0]->Write(0, 0);  // seconds
    ppParamMeasure[0]->Write(true, 0);
    ASSERT_TRUE(params->Vote(0)) << engine.Refusal();
    params->Execute(0);
}

// The results report of instance 0 as the module writes it.
std::string ResultDocument()
{
    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    const int answer = CHtml2g5Result().dumpToHTML(0, stream, "2g5Sdh");
    std::fclose(stream);
    const std::string document(buffer, size);
    std::free(buffer);
    EXPECT_EQ(0, answer);
    return document;
}

// The rows of a section's table, label to value; the first of a label.
std::map<std::string, std::string> SectionRows(const std::string& document, const std::string& section)
{
    std::map<std::string, std::string> rows;
    const size_t at = document.find("<a id=\"2g5Sdh-result-" + section + "\">");
    if (at == std::string::npos)
        return rows;
    const std::string table = document.substr(at, document.find("</table>", at) - at);
    static const std::regex row("<tr> <td>([^<]*)</td> ?<td>([^<]*)</td>");
    for (std::sregex_iterator it(table.begin(), table.end(), row), end; it != end; ++it)
        rows.emplace((*it)[1], (*it)[2]);
    return rows;
}

// The remote line's values of keys, from its result reply.
std::map<std::string, std::string> RemoteResults(const std::vector<std::string>& keys)
{
    std::string line = ":RX:RESULT:CLEAR;";
    for (const std::string& key : keys)
        line += ":RX:RESULT:ADD \"" + key + "\";";
    std::map<std::string, std::string> values;
    const std::vector<std::string> replies = RcmdLine(line + ":RX:RESULT?;");
    if (replies.size() != 1 || replies[0].empty() || replies[0].back() != ';')
        return values;
    std::stringstream fields(replies[0].substr(0, replies[0].size() - 1));
    for (std::string key, value; std::getline(fields, key, ',') && std::getline(fields, value, ',');)
        values[key] = value;
    return values;
}

TEST(EngineReport, TheLossOfSignalCountedAndLoggedAsTheEngineHoldsIt)
{
    blocktest::CBlockEngine engine(1, 0, true, AllBlocks());
    std::istringstream stm1("OrsaConfig Start2\nEnumParam RX:LINE V C 1\nEnumParam RX:PORT:TYPE V C 1\n"
                            "EnumParam TX:LINE V C 1\nEnumParam TX:PORT:TYPE V C 1\nBoolParam TX:SDH:LASER V C 1\n"
                            "OrsaConfig End\n");
    ASSERT_TRUE(ppParameterManager[0]->Load(stm1, 0, true)) << engine.Refusal();
    engine.Server().Control("loop on");
    auto tick = [&] {
        ppStatusEventQueue[0]->processEvents();
        engine.Pass();
    };
    for (uint32_t t = 0; t < kTicksPerSecond; ++t)
        tick();
    CEventStore store(5000, ppTrigger1[0], ppEventLog[0]);
    g_engineStore = &store;
    setReportEventStores(engineStore);
    ASSERT_NO_FATAL_FAILURE(StartTimed(engine, 10));
    for (uint32_t t = 0; t < 10 * kTicksPerSecond + 20; ++t) {
        if (t == 3 * kTicksPerSecond)
            engine.Server().Control("loop off");
        if (t == 5 * kTicksPerSecond)
            engine.Server().Control("loop on");
        tick();
        store.updateData();
    }
    ASSERT_FALSE(ppParamMeasure[0]->Read(0)) << "the timed test stopped";
    ASSERT_TRUE(ppResultLosCnt[0]->IsValid(0));
    const uint32_t los = ppResultLosCnt[0]->Read(0);
    EXPECT_GE(los, 2u);

    char* buffer = nullptr;
    size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    const int answer = CHtml2g5Result().dumpToHTML(0, stream, "2g5Sdh");
    std::fclose(stream);
    const std::string document(buffer, size);
    std::free(buffer);
    setReportEventStores(nullptr);
    g_engineStore = nullptr;

    EXPECT_EQ(0, answer);
    const size_t soh = document.find("<a id=\"2g5Sdh-result-Soh\">");
    ASSERT_NE(std::string::npos, soh) << document;
    const std::string table = document.substr(soh, document.find("</table>", soh) - soh);
    EXPECT_NE(std::string::npos, table.find("<tr> <td>LOS</td> <td>" + std::to_string(los) + "</td> </tr>")) << table;
    // One LOS event of 2 s in the log, between the test's start and stop.
    std::smatch m;
    EXPECT_TRUE(std::regex_search(document, m,
                                  std::regex("<td>1</td> <td>Start</td>[^]*<td>2</td> <td>LOS</td><td>[^<]*</td>"
                                             "<td>00:00:02\\.0</td>[^]*<td>3</td> <td>Stop</td>")))
        << document;
}

// The sample report's test on a VC-4 carrying 140 Mbit/s (the VC-4's own
// structure) with pattern bit errors injected at 1E-6: 138.5 a second of
// the framed 140 Mbit/s payload's 138,503,000 bits, so every second of the
// 10 s test is errored, and those the pulled cable's loss of signal reaches
// severe. The background blocks are those of the other seconds, one an
// error. The report's G.821 and G.826 rows read as the remote line reads
// the same results.
TEST(EngineReport, ThePerformanceOfAVc4Carrying140MReadsAsOverTheRemoteLine)
{
    constexpr double kPayload = 138503000;
    constexpr double kRate = 1e-6;
    constexpr uint32_t kSeconds = 10;
    blocktest::CBlockEngine engine(1, 0, true, AllBlocks());
    // RX:PERF:TYPE 2 is G.826 (out of service on the pattern); TX:ERROR:MODE
    // 0 the pattern's bits, FLOW 2 at a rate, RATE 9 "1E-6".
    std::istringstream vc4("OrsaConfig Start2\nEnumParam RX:LINE V C 1\nEnumParam RX:PORT:TYPE V C 1\n"
                           "EnumParam TX:LINE V C 1\nEnumParam TX:PORT:TYPE V C 1\nBoolParam TX:SDH:LASER V C 1\n"
                           "EnumParam RX:SDH:VC:TYPE V C 4\nEnumParam TX:SDH:VC:TYPE V C 4\n"
                           "EnumParam RX:PERF:TYPE V C 2\nEnumParam TX:ERROR:MODE V C 0\n"
                           "EnumParam TX:ERROR:FLOW V C 2\nEnumParam TX:ERROR:RATE V C 9\nBoolParam TX:ERROR V C 1\n"
                           "OrsaConfig End\n");
    ASSERT_TRUE(ppParameterManager[0]->Load(vc4, 0, true)) << engine.Refusal();
    ASSERT_EQ(ppParamRxBitRate[0]->Read(0), static_cast<float>(kPayload));
    engine.Server().Control("loop on");
    auto tick = [&] {
        ppStatusEventQueue[0]->processEvents();
        engine.Pass();
    };
    for (uint32_t t = 0; t < kTicksPerSecond; ++t)
        tick();
    ASSERT_NO_FATAL_FAILURE(StartTimed(engine, kSeconds));
    for (uint32_t t = 0; t < kSeconds * kTicksPerSecond + 20; ++t) {
        if (t == 3 * kTicksPerSecond)
            engine.Server().Control("loop off");
        if (t == 5 * kTicksPerSecond)
            engine.Server().Control("loop on");
        tick();
    }
    ASSERT_FALSE(ppParamMeasure[0]->Read(0)) << "the timed test stopped";

    const std::map<std::string, std::string> remote =
        RemoteResults({"BIT:BLK:CNT", "G821:ES", "G821:SES", "G821:PASS", "G826:NR:ES", "G826:NR:SES", "G826:NR:BE",
                       "G826:NR:BBE", "G826:NR:BBER", "G826:PASS"});
    ASSERT_EQ(remote.size(), 10u);
    EXPECT_EQ(remote.at("G821:ES"), std::to_string(kSeconds));
    EXPECT_EQ(remote.at("G826:NR:ES"), std::to_string(kSeconds));
    // The 2 s loss of signal, and the pattern found again after it.
    const unsigned long severe = std::stoul(remote.at("G826:NR:SES"));
    EXPECT_GE(severe, 2u);
    EXPECT_LE(severe, 3u);
    EXPECT_EQ(remote.at("G821:SES"), remote.at("G826:NR:SES"));
    const double clean = static_cast<double>(kSeconds - severe);
    const unsigned long bbe = std::stoul(remote.at("G826:NR:BBE"));
    EXPECT_NEAR(static_cast<double>(bbe), kRate * kPayload * clean, 1.0);
    const unsigned long be = std::stoul(remote.at("G826:NR:BE"));
    EXPECT_GE(be, bbe);
    EXPECT_LE(be, std::stoul(remote.at("BIT:BLK:CNT")));
    EXPECT_EQ(remote.at("G821:PASS"), "FALSE");
    EXPECT_EQ(remote.at("G826:PASS"), "FALSE");

    const std::string document = ResultDocument();
    const std::map<std::string, std::string> g821 = SectionRows(document, "G821");
    ASSERT_FALSE(g821.empty()) << document;
    EXPECT_EQ(g821.count("ES") ? g821.at("ES") : "", remote.at("G821:ES"));
    EXPECT_EQ(g821.count("SES") ? g821.at("SES") : "", remote.at("G821:SES"));
    const std::map<std::string, std::string> g826 = SectionRows(document, "G826Near");
    ASSERT_FALSE(g826.empty()) << document;
    const std::pair<const char*, const char*> rows[] = {{"ES", "G826:NR:ES"},
                                                        {"SES", "G826:NR:SES"},
                                                        {"BE", "G826:NR:BE"},
                                                        {"BBE", "G826:NR:BBE"},
                                                        {"Rate", "G826:NR:BBER"}};
    for (const auto& r : rows)
        EXPECT_EQ(g826.count(r.first) ? g826.at(r.first) : "", remote.at(r.second)) << r.first;
}

// An E1 (2048 kbit/s, unframed: every bit the pattern's) with 20 bit errors
// in 10 s: a ratio of about 1E-6 in the written document in the exponent
// form of the count-and-ratio rows, not rounded to 0.00, and G.821's ES
// ratio as a percentage with the two decimals of its page.
TEST(EngineReport, SmallRatiosReadInTheFormsOfThePagesInTheWrittenDocument)
{
    constexpr double kBitRate = 2048000;
    constexpr uint32_t kSeconds = 10;
    constexpr uint16_t kLevel = 0x4018;   // the receiver's level: a signal
    constexpr uint16_t kBitErr = 0x4D08;  // the main analyser's bit errors
    blocktest::CBlockEngine engine(1, 0, true, AllBlocks());
    ASSERT_EQ(engine.Server().Control("poke " + std::to_string(kLevel) + " 232 3"), "ok\n");
    for (uint32_t t = 0; t < kTicksPerSecond; ++t)
        engine.Pass();
    ASSERT_EQ(ppParamRxBitRate[0]->Read(0), static_cast<float>(kBitRate));
    ASSERT_NO_FATAL_FAILURE(StartTimed(engine, kSeconds));
    for (uint32_t t = 0; t < kSeconds * kTicksPerSecond + 20; ++t) {
        // Two errors a tick for ten ticks, well inside the test.
        if (t == 2 * kTicksPerSecond) {
            ASSERT_EQ(engine.Server().Control("script add " + std::to_string(kBitErr) + " 4 2 10"), "ok\n");
        }
        ppStatusEventQueue[0]->processEvents();
        engine.Pass();
    }
    ASSERT_FALSE(ppParamMeasure[0]->Read(0)) << "the timed test stopped";
    const uint64_t errors = ppResultBitErr[0]->Read(0);
    ASSERT_EQ(errors, 20u);

    char dir[] = "/tmp/engine-report-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    const std::string path = std::string(dir) + "/report.html";
    FILE* out = std::fopen(path.c_str(), "w");
    ASSERT_NE(nullptr, out);
    const int answer = CHtml2g5Result().dumpToHTML(0, out, "2g5Sdh");
    ASSERT_EQ(0, std::fclose(out));
    std::ifstream in(path);
    std::stringstream read;
    read << in.rdbuf();
    const std::string document = read.str();
    std::remove(path.c_str());
    rmdir(dir);
    EXPECT_EQ(0, answer);

    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.1E", static_cast<double>(errors) / (kSeconds * kBitRate));
    EXPECT_STREQ("9.8E-07", ratio);
    EXPECT_NE(std::string::npos,
              document.find("<td>BIT</td><td>" + std::to_string(errors) + "</td> <td>" + ratio + "</td>"))
        << document;
    const uint32_t es = ppResultG821Es[0]->Read(0), as = ppResultG821As[0]->Read(0);
    ASSERT_GT(as, 0u);
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.2f %%", 100.0 * es / as);
    const size_t g821 = document.find(">G.821</a>");
    ASSERT_NE(std::string::npos, g821) << document;
    EXPECT_NE(std::string::npos, document.find("<td>ES</td> <td>" + std::to_string(es) +
                                                   "</td> </tr>\n"
                                                   "\t<tr> <td>%</td><td>" +
                                                   percent + "</td>",
                                               g821))
        << document.substr(g821);
}

}  // namespace
