// Every layer grid and tape built for both ports, its windows made and gone
// twice, then deleted: each row goes once (run under AddressSanitizer).
#include "module-ui/results/layers/COtnResults.h"
#include "module-ui/results/layers/COtnTickerTapes.h"
#include "module-ui/results/layers/CPdhResults.h"
#include "module-ui/results/layers/CPdhTickerTapes.h"
#include "module-ui/results/layers/CSdhResults.h"
#include "module-ui/results/layers/CSdhTickerTapes.h"
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using namespace layertest;

// Builds each sheet for port 0 and then port 1, takes it through create and destroy twice, and
// lets it be deleted with a third window still up. The sheets are locals of the test body, so they
// are gone before the fixture's members, whose addresses the tapes were given, are destroyed.
class LayerOwnership : public widgetstest::FrameFixture {
protected:
    // Both ports are named here because the test sets flags and builds sheets for port 0 and for
    // port 1.
    CLayerObjects m_objects{0, 1};
    // One store, start time and elapsed time serve the tapes of both ports, which receive pointers
    // to them.
    CLayerStore m_events;
};

TEST_F(LayerOwnership, EachSheetOfEitherPortOwnsItsRowsThroughTwoWindows)
{
    // Grids need just the port, so their lambdas capture nothing; tapes capture this to reach
    // m_events. The trace below prints the position in this list counted from 0, so "sheet 9" is
    // CSdhAlarmTickerTape. A new sheet class is covered once it has a line here.
    const std::vector<std::function<CGuiTabSheet*(int)>> makers = {
        [](int p) { return new CSohResults(p); },
        [](int p) { return new CSdhErrorsResults(p); },
        [](int p) { return new CHpResults(p); },
        [](int p) { return new CLpResults(p); },
        [](int p) { return new COtuErrorsResults(p); },
        [](int p) { return new COtuResults(p); },
        [](int p) { return new COtuSmResults(p); },
        [](int p) { return new COduErrorsResults(p); },
        [](int p) { return new COduResults(p); },
        [this](int p) { return new CSdhAlarmTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CSdhErrorTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CAuTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CHpTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CTuTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CLpTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new COtuAlarmTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new COtuErrorTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new COduAlarmTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new COduErrorTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [](int p) { return new CE1AlResults(p); },
        [](int p) { return new CE1ErrResults(p); },
        [](int p) { return new CE2Results(p); },
        [](int p) { return new CE3Results(p); },
        [](int p) { return new CE4Results(p); },
        [](int p) { return new CDs1AlResults(p); },
        [](int p) { return new CDs1ErrResults(p); },
        [](int p) { return new CDs2AlResults(p); },
        [](int p) { return new CDs2ErrResults(p); },
        [](int p) { return new CDs3AlResults(p); },
        [](int p) { return new CDs3ErrResults(p); },
        [](int p) { return new CBertResults(p); },
        [this](int p) { return new CE1TickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CE2TickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CE3TickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CE4TickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CDs1TickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CDs2AlTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CDs2ErrTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CDs3AlTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CDs3ErrTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
        [this](int p) { return new CBertTickerTape(p, &m_events.store, &m_events.start, &m_events.elapsed); },
    };
    // The flags go on before a sheet is built, for both ports, so that rows depending on them get
    // windows too. A row without a window would leave its create and destroy path untried.
    for (CBoolParameter** array :
         {ppParamRxSdhLine, ppParamRxSdhContains, ppParamRxSdhLp, ppParamRxOtnLine, ppParamRxContains2m,
          ppParamRx2MFramed, ppParamRxContains6m, ppParamRx6MFramed, ppParamRxContains45m, ppParamRx45MFramed})
        for (int port : {0, 1})
            ASSERT_TRUE(m_objects.Set(array, true, port));
    for (int port : {0, 1})
        for (size_t i = 0; i < makers.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "port " << port << ", sheet " << i);
            // Standard output is captured around the constructor alone. The matching
            // GetCapturedStdout must come before the next turn of the loop, as gtest allows one
            // capture at a time.
            testing::internal::CaptureStdout();
            // The sheet is deleted through its CGuiTabSheet base, also when an ASSERT below leaves
            // the test early.
            std::unique_ptr<CGuiTabSheet> sheet(makers[i](port));
            EXPECT_EQ("", testing::internal::GetCapturedStdout()) << "no slot left at the placeholder";
            // The second round shows that the rows outlive their windows: a row that had been
            // freed with its window in round one would be used again here.
            for (int round = 0; round < 2; ++round) {
                ASSERT_EQ(1, sheet->createWindow(0, 0, 520, 400, 4321, m_frame, WS_VISIBLE, 0));
                // Queued messages are handled while the window exists, and again after it is
                // destroyed, so nothing from one round is left waiting in the next.
                pump();
                sheet->destroyWindow(0);
                pump();
            }
            // Deleted with its window up: the rows' windows go first.
            ASSERT_EQ(1, sheet->createWindow(0, 0, 520, 400, 4321, m_frame, WS_VISIBLE, 0));
            // The loop body ends here, which deletes the sheet while this third window is still
            // up.
            pump();
        }
}

}  // namespace
