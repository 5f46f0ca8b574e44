// The analysis tab's grids: the G.821 figures of the bit-error test, and
// the near-end or far-end figures of G.826, G.828, G.829, M.2100 and
// M.2101 (the pass or verdict row is both ends'). Their rows are the
// tables <Standard>Rows.def.
#pragma once

#include "module-ui/results/analysis/CPerformanceGrid.h"

class CG821Results : public CPerformanceGrid {
public:
    enum { ROWS = 7, PAIRS = 2 };
    CG821Results(int port, const char* title);
    ~CG821Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};

class CG826Results : public CPerformanceGrid {
public:
    enum { ROWS = 8, PAIRS = 3 };
    CG826Results(int port, const char* title, bool nearEnd);
    ~CG826Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};

class CG828Results : public CPerformanceGrid {
public:
    enum { ROWS = 8, PAIRS = 4 };
    CG828Results(int port, const char* title, bool nearEnd);
    ~CG828Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};

class CG829Results : public CPerformanceGrid {
public:
    enum { ROWS = 6, PAIRS = 3 };
    CG829Results(int port, const char* title, bool nearEnd);
    ~CG829Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};

class CM2100Results : public CPerformanceGrid {
public:
    enum { ROWS = 6, PAIRS = 2 };
    CM2100Results(int port, const char* title, bool nearEnd);
    ~CM2100Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};

class CM2101Results : public CPerformanceGrid {
public:
    enum { ROWS = 8, PAIRS = 4 };
    CM2101Results(int port, const char* title, bool nearEnd);
    ~CM2101Results() override;

private:
    CGuiObject* m_ppRows[ROWS + 2 * PAIRS];
};
