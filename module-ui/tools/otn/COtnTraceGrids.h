// The two grids of a trace sheet over one layer's objects of a port and
// side (OtnTraceRows.def): COtnTraceGrid with the trace settings (and, on
// the receive side, the TIM switch), COtnTraceResultGrid with the received
// parts. Each owns its widgets; an empty slot or a missing object takes no
// row.
#pragma once

#include "module-ui/tools/otn/OtnTraceObjects.h"
#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"

class COtnTraceGrid : public CGuiObjectGrid {
public:
    static constexpr int ROWS = 4;
    COtnTraceGrid(otntrace::eTraceLayer layer, int port, bool receive, int level);
    ~COtnTraceGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};

class COtnTraceResultGrid : public CGuiResultGrid {
public:
    static constexpr int ROWS = 3;
    COtnTraceResultGrid(otntrace::eTraceLayer layer, int port, bool receive, int level);
    ~COtnTraceResultGrid() override;

    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < ROWS ? m_pRows[slot] : nullptr; }

private:
    CGuiObject* m_pRows[ROWS];
};
