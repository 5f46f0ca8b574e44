// The BERT report over the whole engine on the USB server stand-in: an
// optical STM-1 looped back, a 10 s timed test with the loop cable pulled
// for 2 s; the report's section LOS seconds and its LOS event are the
// engine's own.
#include "engine/blocks/BlockList.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/kit/tests/support/BlockEngine.h"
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
#include <regex>
#include <sstream>
#include <string>

namespace {

constexpr uint32_t kTicksPerSecond = 10;

CEventStore* g_store = nullptr;
CEventStore* testStore(int port)
{
    return port == 0 ? g_store : nullptr;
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
    g_store = &store;
    setReportEventStores(testStore);
    CParamManager* params = ppParameterManager[0];
    params->StartWrite(0);
    ppTriggerMode[0]->Write(TRIGGER_MODE_TIMED, 0);
    ppRunTimeNumber[0]->Write(10, 0);
    ppRunTimeUnit[0]->Write(0, 0);  // seconds
    ppParamMeasure[0]->Write(true, 0);
    ASSERT_TRUE(params->Vote(0)) << engine.Refusal();
    params->Execute(0);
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
    g_store = nullptr;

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

}  // namespace
