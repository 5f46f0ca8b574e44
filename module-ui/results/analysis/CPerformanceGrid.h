// CPerformanceGrid: the base of the analysis tab's one-column grids, one
// standard and one end each. A derived grid's constructor places its rows
// from its table in row order (PerformanceRows.h): single rows, then the
// widgets of its pair rows two by two after the rows, each pair row over
// its two. A row whose result the engine does not hold is not made. The
// grid owns its rows; a pair row owns its widgets.
#pragma once

#include "module-ui/widgets/CGuiResultGrid.h"

#include <vector>

class CBoolResult;
class CEnumResult;
class CFloatResult;
class CUint32Result;

class CPerformanceGrid : public CGuiResultGrid {
public:
    static constexpr int LABEL_WIDTH = 86;

    // The verdict names and colours of the M.2100 and M.2101 grids, by
    // verdict value (0 pass, 1 uncertain, 2 fail); filled by the first grid
    // that shows a verdict, once the kit has its palette.
    static constexpr int VERDICTS = 3;
    static const char* sVerdict[VERDICTS];
    static gal_pixel pVerdictColor[VERDICTS];

    int getPort() const { return m_nPort; }
    bool isNearEnd() const { return m_bNearEnd; }
    int getRowCount() const { return m_nRows; }
    // Null for a row that is not made (or outside the grid).
    CGuiObject* getRow(int index) const;
    // A single row's widget (column 0), or a pair row's first or second.
    CGuiObject* getWidget(int row, int column) const;

protected:
    // `slots` holds `rows` rows and then two widgets per pair row.
    // `slots` is the derived grid's array; begin() fills it with the sentinel.
    CPerformanceGrid(int port, bool nearEnd, CGuiObject** slots, int rows, int pairs);
    void begin();
    // Lays the placed rows out in one column; every slot must be filled.
    void finish();
    // Deletes the rows; derived destructors call it while the slots live.
    void deleteRows();

    // The end's result of a per-end row.
    template <class TResult>
    TResult* side(TResult** nearEnd, TResult** farEnd) const
    {
        return (m_bNearEnd ? nearEnd : farEnd)[m_nPort];
    }

    // The row kinds; each is null for a null result.
    static CGuiObject* title(const char* text);
    static CGuiObject* count(const char* label, CUint32Result* result, bool highlight);
    static CGuiObject* ratio(const char* label, CFloatResult* result, bool highlight);
    static CGuiObject* rate(const char* label, CFloatResult* result, bool highlight);
    static CGuiObject* pass(const char* label, CBoolResult* result, bool highlight);
    static CGuiObject* verdict(const char* label, CEnumResult* result);

    // The next row; every row but the title gets the label width.
    void single(CGuiObject* row, bool labelWidth = true);
    // The next row: two widgets side by side (none when both are null).
    void pair(CGuiObject* first, CGuiObject* second);

private:
    CGuiObject** m_ppSlots;
    int m_nRows;
    int m_nPairs;
    int m_nNextRow = 0;
    int m_nNextPair = 0;
    int m_nPort;
    bool m_bNearEnd;
    std::vector<int> m_pairOf;  // by row: its pair's index, or -1
};
