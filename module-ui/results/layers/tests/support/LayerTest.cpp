/*
 * Fills the empty per-port slots of the engine's arrays with objects of its own, drives the flags
 * among them, and reduces grids and tapes to strings and index lists that a test can compare. The
 * layer tables are included as code: their row macros expand to Install calls, which reach put(),
 * and put() records how to undo each slot it fills. The destructor replays those records. Events
 * take another path: they go into a log, the store is updated, and the tape helpers read the
 * marked cells back.
 */
#include "module-ui/results/layers/tests/support/LayerTest.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/ecarrier/ERxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/otn/OtnRxMeasure.h"
#include "engine/blocks/otn/OtnRxParams.h"
#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds2RxMeasure.h"
#include "engine/blocks/tcarrier/Ds2RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/blocks/tcarrier/Ds3RxParams.h"
#include "module-ui/results/layers/LayerRows.h"

#include <gtest/gtest.h>

namespace layertest {

namespace {

using layers::always;

// The objects of one table row.
#define LAYER_INSTALL_heading()
#define LAYER_INSTALL_elapsed(Elapsed) Install(Elapsed, port);
#define LAYER_INSTALL_alarm(Count) Install(Count, port);
#define LAYER_INSTALL_error(Count, Rate) \
    Install(Count, port);                \
    Install(Rate, port);
// Results is a parenthesised list, so pasting Kind in front of it forms a macro call: Kind error
// with Results (A, B) gives Install(A, port); Install(B, port);. The row's condition is installed
// last, and the naming and Alarm columns are dropped.
#define GRID_ROW(Sdh, Sonet, Kind, Results, When, Alarm) LAYER_INSTALL_##Kind Results objects->Install(When, port);
// The id goes with the event because the template object is constructed with it; a slot that is
// already filled keeps its first id.
#define TAPE_ROW(Sdh, Sonet, Kind, Id, Event, When) \
    objects->Install(Event, port, Id);              \
    objects->Install(When, port);

void InstallAll(CLayerObjects* objects, int port)
{
    // The kind macros call a bare Install, which this lambda supplies. Its auto parameter keeps
    // each array's own type, so the overload is chosen anew for each table entry, including the
    // empty one for nullptr.
    auto Install = [objects](auto array, int p) { objects->Install(array, p); };
#include "module-ui/results/layers/AuTape.def"
#include "module-ui/results/layers/BertResults.def"
#include "module-ui/results/layers/BertTape.def"
#include "module-ui/results/layers/Ds1AlResults.def"
#include "module-ui/results/layers/Ds1ErrResults.def"
#include "module-ui/results/layers/Ds1Tape.def"
#include "module-ui/results/layers/Ds2AlResults.def"
#include "module-ui/results/layers/Ds2AlarmTape.def"
#include "module-ui/results/layers/Ds2ErrResults.def"
#include "module-ui/results/layers/Ds2ErrorTape.def"
#include "module-ui/results/layers/Ds3AlResults.def"
#include "module-ui/results/layers/Ds3AlarmTape.def"
#include "module-ui/results/layers/Ds3ErrResults.def"
#include "module-ui/results/layers/Ds3ErrorTape.def"
#include "module-ui/results/layers/E1AlResults.def"
#include "module-ui/results/layers/E1ErrResults.def"
#include "module-ui/results/layers/E1Tape.def"
#include "module-ui/results/layers/E2Results.def"
#include "module-ui/results/layers/E2Tape.def"
#include "module-ui/results/layers/E3Results.def"
#include "module-ui/results/layers/E3Tape.def"
#include "module-ui/results/layers/E4Results.def"
#include "module-ui/results/layers/E4Tape.def"
#include "module-ui/results/layers/HpResults.def"
#include "module-ui/results/layers/HpTape.def"
#include "module-ui/results/layers/LpResults.def"
#include "module-ui/results/layers/LpTape.def"
#include "module-ui/results/layers/OduAlarmTape.def"
#include "module-ui/results/layers/OduErrorTape.def"
#include "module-ui/results/layers/OduErrorsResults.def"
#include "module-ui/results/layers/OduResults.def"
#include "module-ui/results/layers/OtuAlarmTape.def"
#include "module-ui/results/layers/OtuErrorTape.def"
#include "module-ui/results/layers/OtuErrorsResults.def"
#include "module-ui/results/layers/OtuResults.def"
#include "module-ui/results/layers/OtuSmResults.def"
#include "module-ui/results/layers/SdhAlarmTape.def"
#include "module-ui/results/layers/SdhErrorTape.def"
#include "module-ui/results/layers/SdhErrorsResults.def"
#include "module-ui/results/layers/SohResults.def"
#include "module-ui/results/layers/TuTape.def"
    // Installed by name so that the flag exists whatever the tables mention; if a row has already
    // made it, this call changes nothing.
    objects->Install(ppParamSonetMode, port);
}

#undef GRID_ROW
#undef TAPE_ROW

}  // namespace

CLayerObjects::CLayerObjects(std::initializer_list<int> ports)
{
    // A port listed twice does no harm, as the second pass finds its slots filled.
    for (int port : ports)
        InstallAll(this, port);
}

CLayerObjects::~CLayerObjects()
{
    // Runs in the destructor's body, while the managers and the name strings are still alive; the
    // objects deleted here were constructed with pointers to them. The newest object goes first.
    for (auto it = m_restore.rbegin(); it != m_restore.rend(); ++it)
        (*it)();
}

// Results are given a pointer into m_names, so the strings must not move. A deque keeps its
// elements in place on push_back, where a growing vector would relocate them. Names run T0, T1 and
// so on, and a number is used up even if put() then finds the slot taken.
const char* CLayerObjects::name()
{
    m_names.push_back("T" + std::to_string(m_names.size()));
    return m_names.back().c_str();
}

template <class T, class... TArgs>
void CLayerObjects::put(T** array, int port, TArgs... args)
{
    // An occupied slot is left alone and gets no undo record, so the destructor deletes only
    // objects created here.
    if (array[port])
        return;
    T* object = new T(args...);
    array[port] = object;
    // The slot was null on entry, so writing null restores its former state. Everything is
    // captured by value because the record outlives this call.
    m_restore.emplace_back([array, port, object] {
        array[port] = nullptr;
        delete object;
    });
}

void CLayerObjects::Install(CBoolParameter** array, int port)
{
    // put() makes the same check, but without this one a flag somebody else installed would be
    // added to m_flags, and Set() would then accept it.
    if (array[port])
        return;
    put(array, port, &m_manager, static_cast<const char*>(nullptr), static_cast<CBoolParameter*>(nullptr), false);
    m_flags.push_back(array[port]);
}

void CLayerObjects::Install(CUint32Result** array, int port)
{
    put(array, port, &m_results, name(), false);
}

void CLayerObjects::Install(CUint64Result** array, int port)
{
    put(array, port, &m_results, name(), false);
}

void CLayerObjects::Install(CFloatResult** array, int port)
{
    put(array, port, &m_results, name(), false);
}

void CLayerObjects::Install(CEventStartStop** array, int port, int id)
{
    put(array, port, static_cast<CEventLog*>(nullptr), static_cast<int32_t>(id));
}

void CLayerObjects::Install(CUint32Event** array, int port, int id)
{
    put(array, port, static_cast<CEventLog*>(nullptr), static_cast<int32_t>(id));
}

bool CLayerObjects::Set(CBoolParameter** array, bool value, int port)
{
    CBoolParameter* p = array[port];
    // An empty slot fails here too, since m_flags holds no null, so p is not dereferenced below.
    if (std::find(m_flags.begin(), m_flags.end(), p) == m_flags.end())
        return false;
    m_manager.StartWrite(0);
    p->Write(value, 0);
    // A refused vote is recovered instead of executed, and the caller gets false.
    if (!m_manager.Vote(0)) {
        m_manager.Recover(0);
        return false;
    }
    m_manager.Execute(0);
    // Reading back makes true mean that the value is in force, not merely that the vote passed.
    return p->Read(0) == value;
}

void CLayerStore::Measure(std::initializer_list<CEvent*> events)
{
    trigger.begin();
    // The start marker, id 0 at time 0, must enter the log ahead of the measurement's events.
    log.Add(new CEventStartStop(0, 0, true));
    Add(events);
}

void CLayerStore::Add(std::initializer_list<CEvent*> events)
{
    for (CEvent* e : events)
        EXPECT_TRUE(log.Add(e));
    // One update after the whole list, so the store sees the events together. A refused event
    // fails the test but does not stop the loop.
    store.updateData();
}

std::string Runs(const CTickerTapeRow* row)
{
    std::string out;
    if (!row)
        return "no row";
    // The loop has no step of its own: an unmarked cell advances c by one, a run advances it past
    // its end. Cells 2 to 5 and 9 marked give "2-5 9-9"; no marks give an empty string.
    for (int c = 0; c < CTickerTapeRow::CELLS;) {
        if (!row->isMarked(c)) {
            ++c;
            continue;
        }
        const int first = c;
        // The bound is tested first, so a run reaching the last cell does not ask for cell CELLS.
        while (c < CTickerTapeRow::CELLS && row->isMarked(c))
            ++c;
        out += (out.empty() ? "" : " ") + std::to_string(first) + "-" + std::to_string(c - 1);
    }
    return out;
}

std::vector<std::string> Titles(const SGrid& g)
{
    std::vector<std::string> out;
    // Empty slots get an entry as well, which keeps each title at its row's index.
    for (int i = 0; i < g.rows; ++i)
        out.push_back(g.row(i) ? g.row(i)->getTitle() : "null");
    return out;
}

std::vector<int> Shown(const SGrid& g)
{
    std::vector<int> out;
    // A null slot counts as not shown, and the indexes are slot numbers, so gaps stay visible.
    for (int i = 0; i < g.rows; ++i)
        if (g.row(i) && g.row(i)->IsValid())
            out.push_back(i);
    return out;
}

std::vector<std::string> Labels(const STape& t)
{
    std::vector<std::string> out;
    for (int i = 0; i < t.rows; ++i)
        out.push_back(t.row(i) ? t.row(i)->getRowTitle() : "null");
    return out;
}

std::vector<int> Shown(const STape& t)
{
    std::vector<int> out;
    for (int i = 0; i < t.rows; ++i)
        if (t.row(i) && t.row(i)->isValid())
            out.push_back(i);
    return out;
}

std::vector<std::pair<int, int>> Marked(std::vector<STape>& tapes)
{
    std::vector<std::pair<int, int>> out;
    for (size_t t = 0; t < tapes.size(); ++t) {
        // The cells are read only after the tape has updated, once per call. Pairs come out
        // ordered by tape, then by row.
        tapes[t].tape->updateResult();
        for (int r = 0; r < tapes[t].rows; ++r) {
            const std::string runs = Runs(tapes[t].row(r));
            if (!runs.empty() && runs != "no row")
                out.emplace_back(static_cast<int>(t), r);
        }
    }
    return out;
}

}  // namespace layertest
