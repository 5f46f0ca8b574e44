// CLayerGrid: a result grid of one port's layer, one column of N rows built
// from its table. A table row is
//
//   GRID_ROW(SDH label, SONET label, kind, (results), condition, alarm colour)
//
// kind       heading: a caption bar (no results)
//            elapsed: the measurement time "ET" (the ETIM:CNT array)
//            alarm:   a 32-bit alarm count (its :CNT array)
//            error:   a 64-bit error count and its ratio (:CNT, :RATE arrays)
// condition  the boolean array the row is shown while, or always
// A row whose result or condition the engine does not have is a null slot.
// The labels are taken, and the naming chosen, when the grid is built.
#pragma once

#include "module-ui/results/layers/LayerRows.h"
#include "module-ui/widgets/CGuiResultGrid.h"

#include <cstddef>

class CFloatResult;
class CUint32Result;
class CUint64Result;

namespace layers {

enum eGridRowKind { heading, elapsed, alarm, error };

// One table row with the port's elements.
struct SGridRow {
    const char* sdh;
    const char* sonet;
    eGridRowKind kind;
    CUint32Result* count32;  // elapsed, alarm
    CUint64Result* count64;  // error
    CFloatResult* rate;      // error
    SCondition condition;
    bool alarm;
};

// The row's widget, or null when an engine object it names is missing.
CGuiObject* MakeGridRow(const SGridRow& row, int port);

}  // namespace layers

// The results of a kind, each array at the port.
#define LAYER_RESULTS_heading() nullptr, nullptr, nullptr
#define LAYER_RESULTS_elapsed(Elapsed) Elapsed[port], nullptr, nullptr
#define LAYER_RESULTS_alarm(Count) Count[port], nullptr, nullptr
#define LAYER_RESULTS_error(Count, Rate) nullptr, Count[port], Rate[port]
// Inside a constructor whose `port` is already 0 or 1.
#define LAYER_GRID_ROW(Sdh, Sonet, Kind, Results, When, Alarm) \
    {Sdh, Sonet, layers::Kind, LAYER_RESULTS_##Kind Results, layers::Condition(When, port), Alarm},

template <int N>
class CLayerGrid : public CGuiResultGrid {
public:
    enum { ROWS = N };

    // Null for a row that is not there.
    CGuiObject* getRow(int index) const { return index >= 0 && index < N ? m_ppRows[index] : nullptr; }

protected:
    CLayerGrid()
    {
        setVMargin(0);
        setHMargin(0);
        for (CGuiObject*& row : m_ppRows)
            row = &g_EvilParam;
    }
    ~CLayerGrid() override
    {
        // The rows' windows go first: a widget never outlives its window's object.
        if (getHwnd() != HWND_INVALID)
            destroyWindow(0);
        for (CGuiObject*& row : m_ppRows) {
            if (row != &g_EvilParam)
                delete row;
            row = nullptr;
        }
    }
    // The rows in table order, then the list to the grid: one column.
    template <size_t M>
    void build(int port, const layers::SGridRow (&rows)[M])
    {
        static_assert(M == N, "the table has a row for every slot");
        for (int i = 0; i < N; ++i)
            m_ppRows[i] = layers::MakeGridRow(rows[i], port);
        SetParameters(m_ppRows, N, 1);
    }

private:
    CGuiObject* m_ppRows[N];
};
