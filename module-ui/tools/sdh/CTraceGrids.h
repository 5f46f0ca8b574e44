// The grids of the trace sheets of one port and side (TraceRows.def): the
// settings of the section (CRsTraceGrid), high-order (CHpTraceGrid) and
// low-order (CLpTraceGrid) path trace, and the received trace of each
// (C...TraceResultGrid). Only the rows whose engine object is valid show, so
// one trace row per grid is visible at a time. Each grid owns its widgets.
#pragma once

#include "module-ui/widgets/CGuiObjectGrid.h"
#include "module-ui/widgets/CGuiResultGrid.h"
#include "module-ui/widgets/CGuiTypedResults.h"

class CBoolResult;

// The names of the length and through values, by value.
extern const char* sRsTraceLen[2];
extern const char* sRsTraceThru[2];
extern const char* sHpTraceLen[2];
extern const char* sLpTraceLen[2];
// Points the tables at their string-table texts.
void fillTraceNames();

// The received one-byte J0: "%d" (or "0x%X" in hexadecimal), red while
// the alarm result (if any) is valid and set, "*" while the byte is not
// there.
class C1ByteTraceResult : public CGuiUint8InArrayResult {
public:
    C1ByteTraceResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result, unsigned index,
                      CBoolResult* alarm);
    ~C1ByteTraceResult() override = default;

    void onDraw(CDC* dc) override;

private:
    CUint8ArrayResult* m_pBytes;
    unsigned m_nByte;
    CBoolResult* m_pAlarm;
};

// N widget slots over a grid of kind TBase; the grid deletes what it holds.
template <class TBase, int N>
class CTraceRows : public TBase {
public:
    static constexpr int ROWS = N;

    ~CTraceRows() override;
    CGuiObject* getRow(int slot) const { return slot >= 0 && slot < N ? m_pRows[slot] : nullptr; }

protected:
    CTraceRows();
    // Hands the filled slots to the grid.
    void finish();

    CGuiObject* m_pRows[N];
};

class CRsTraceGrid : public CTraceRows<CGuiObjectGrid, 5> {
public:
    CRsTraceGrid(int port, bool rx);
};

class CHpTraceGrid : public CTraceRows<CGuiObjectGrid, 4> {
public:
    CHpTraceGrid(int port, bool rx);
};

class CLpTraceGrid : public CTraceRows<CGuiObjectGrid, 4> {
public:
    CLpTraceGrid(int port, bool rx);
};

class CRsTraceResultGrid : public CTraceRows<CGuiResultGrid, 2> {
public:
    CRsTraceResultGrid(int port, bool rx);
};

class CHpTraceResultGrid : public CTraceRows<CGuiResultGrid, 2> {
public:
    CHpTraceResultGrid(int port, bool rx);
};

class CLpTraceResultGrid : public CTraceRows<CGuiResultGrid, 2> {
public:
    CLpTraceResultGrid(int port, bool rx);
};
