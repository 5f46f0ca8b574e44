#pragma once
// The layer grids' and tapes' tests. CLayerObjects puts engine objects of
// the test's own (booleans without rules or autos, results, event
// templates) into the slots of every array the layer tables name, and the
// port's "SONET" flag, for the ports given; the slots come back empty
// afterwards. CLayerStore is a port's event store over a log the test fills.
// SGrid and STape are a grid or tape as the cases read it: its rows and
// which of them it shows.

#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "engine/core/ErrorLogger.h"
#include "engine/core/ParamManager.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/EventLog.h"
#include "engine/measure/Result.h"
#include "engine/measure/ResultManager.h"
#include "module-ui/widgets/CEventStore.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CTickerTapeRow.h"
#include "module-ui/widgets/CTickerTapeSheet.h"
#include "module-ui/widgets/tests/support/WidgetsTest.h"

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace layertest {

// Every flag the PDH and BERT rows are shown by.
CBoolParameter** const kPdhFlags[] = {
    ppParamSonetMode,      ppParamRx2mLine,      ppParamRx8mLine,     ppParamRx34mLine,     ppParamRx140mLine,
    ppParamRx1m5Line,      ppParamRx45mLine,     ppParamRxContains2m, ppParamRxContains8m,  ppParamRxContains34m,
    ppParamRxContains140m, ppParamRxContains1m5, ppParamRxContains6m, ppParamRxContains45m, ppParamRx2MFramed,
    ppParamRx8MFramed,     ppParamRx34MFramed,   ppParamRx140MFramed, ppParamRx1M5Framed,   ppParamRx6MFramed,
    ppParamRx45MFramed,    ppParamRx2MCrc,       ppParamRx1M5Crc,     ppParamRx45MCBit,
};

class CLayerObjects {
public:
    explicit CLayerObjects(std::initializer_list<int> ports = {0});
    ~CLayerObjects();
    CLayerObjects(const CLayerObjects&) = delete;
    CLayerObjects& operator=(const CLayerObjects&) = delete;

    // Commits the value; false when the slot holds no flag of ours.
    bool Set(CBoolParameter** array, bool value, int port = 0);

    // ---- what the tables' rows install; public for the row macros ----
    void Install(std::nullptr_t, int) {}
    void Install(CBoolParameter** array, int port);
    void Install(CUint32Result** array, int port);
    void Install(CUint64Result** array, int port);
    void Install(CFloatResult** array, int port);
    void Install(CEventStartStop** array, int port, int id);
    void Install(CUint32Event** array, int port, int id);

private:
    template <class T, class... TArgs>
    void put(T** array, int port, TArgs... args);
    const char* name();

    CErrorLogger m_logger;
    CParamManager m_manager{nullptr, &m_logger};
    CResultManager m_results;
    std::deque<std::string> m_names;
    std::vector<std::function<void()>> m_restore;
    std::vector<CBoolParameter*> m_flags;
};

class CLayerStore {
public:
    // A new measurement in the store with these events after its start.
    void Measure(std::initializer_list<CEvent*> events);
    void Add(std::initializer_list<CEvent*> events);

    widgetstest::CManualTrigger trigger;
    CEventLog log;
    CEventStore store{5000, &trigger, &log};
    CResultManager results;
    CUint32Result start{&results, "STIM:CNT", true};
    CUint32Result elapsed{&results, "ETIM:CNT", true};
};

// The marked cells of a tape row, as "first-last" runs.
std::string Runs(const CTickerTapeRow* row);

struct SGrid {
    std::unique_ptr<CGuiResultGrid> grid;
    std::function<CGuiObject*(int)> row;
    int rows;
};

// Port 0's grid of the class.
template <class TGrid>
SGrid Make()
{
    auto* g = new TGrid(0);
    return {std::unique_ptr<CGuiResultGrid>(g), [g](int i) { return g->getRow(i); }, TGrid::ROWS};
}

// Each row's title, "null" for an empty slot.
std::vector<std::string> Titles(const SGrid& g);
// The rows shown, by index.
std::vector<int> Shown(const SGrid& g);

struct STape {
    std::unique_ptr<CTickerTapeSheet> tape;
    std::function<CTickerTapeRow*(int)> row;
    int rows;
};

// Port 0's tape of the class over the store's events.
template <class TTape>
STape MakeTape(CLayerStore& events)
{
    auto* t = new TTape(0, &events.store, &events.start, &events.elapsed);
    return {std::unique_ptr<CTickerTapeSheet>(t), [t](int i) { return t->getRow(i); }, TTape::ROWS};
}

// Each row's label, "null" for an empty slot.
std::vector<std::string> Labels(const STape& t);
// The rows shown, by index.
std::vector<int> Shown(const STape& t);
// The (tape, row) pairs with marked cells after one read of every tape.
std::vector<std::pair<int, int>> Marked(std::vector<STape>& tapes);

}  // namespace layertest
