// The BERT report over the whole engine on the USB server stand-in: an
// optical STM-1 looped back, a 10 s timed test with the loop cable pulled
// for 2 s; the report's section LOS seconds and its LOS event are the
// engine's own. And the ratios of a test with few errors, in the written
// document as the pages show them.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/core/AppEventManager.h"
#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/core/StatusEvent.h"
#include "engine/measure/AppResultManager.h"
#include "engine/measure/AppTriggerManager.h"
#include "engine/measure/ComplexTrigger.h"
#include "module-ui/report/HtmlDocuments.h"
#include "module-ui/report/HtmlResults.h"
#include "module-ui/widgets/CEventStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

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
