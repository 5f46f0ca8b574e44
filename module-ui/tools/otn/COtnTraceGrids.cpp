/*
 * Builds the setup and result grids of a trace from one shared row table. Each grid includes the
 * table with the other grid's macro left empty, so it takes only its own rows. The engine objects
 * are looked up once per grid, and setupRow and resultRow turn a table row into a widget or null.
 */
#include "module-ui/tools/otn/COtnTraceGrids.h"

#include "engine/core/Parameter.h"
#include "module-ui/tools/otn/OtnGridSlots.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "store/strtable/QuorStrTable.h"

using namespace otnpages;
using namespace otntrace;

namespace {

// In setupRow, kEmpty matches no branch and ends as null. In resultRow, every kind but kCopy gives
// a plain result row.
enum eRowKind { kEmpty, kText, kSwitch, kCopy };

CGuiObject* setupRow(const STraceObjects& o, eRowKind kind, const char* label, int role, int chars)
{
    if (kind == kText) {
        CUint8ArrayParameter* bytes = o.bytesOf(role);
        return bytes ? new CGuiUint8ArrayStringParameter(bytes, label, chars, nullptr) : nullptr;
    }
    // A switch needs the role kTim and an existing object; any other role leaves the slot null.
    if (kind == kSwitch && role == kTim && o.tim)
        return new CGuiBoolParameter(o.tim, label, CGuiBoolParameter::m_pStaticText, nullptr);
    return nullptr;
}

CGuiObject* resultRow(const STraceObjects& o, eRowKind kind, const char* label, int role, int copy, int highlight)
{
    CUint8ArrayResult* result = o.receivedOf(role);
    // Tested before the kind, so a missing result drops plain and copy rows alike.
    if (!result)
        return nullptr;
    if (kind == kCopy) {
        CUint8ArrayParameter* target = o.bytesOf(copy);
        // A copy row without a target is dropped whole, not shown as a plain result.
        if (!target)
            return nullptr;
        // The widget gets timCurrent only if the row asks for kTimCurrent, otherwise null.
        return new CGuiUint8ArrayStrWithCopyResult(nullptr, label, result, target,
                                                   highlight == kTimCurrent ? o.timCurrent : nullptr);
    }
    return new CGuiUint8ArrayStrResult(nullptr, label, result, false);
}

}  // namespace

COtnTraceGrid::COtnTraceGrid(eTraceLayer layer, int port, bool receive, int level)
{
    const STraceObjects o = traceObjects(layer, port, level);
    fillPlaceholders(m_pRows, ROWS);
    int slot = 0;
// Only the chosen direction's call runs, so no unused widget is left without an owner. Setup rows
// in the table must not exceed ROWS, as slot is not checked.
#define TRACE_SETUP(TxKind, TxLabel, TxRole, TxChars, RxKind, RxLabel, RxRole, RxChars) \
    m_pRows[slot++] =                                                                   \
        receive ? setupRow(o, RxKind, RxLabel, RxRole, RxChars) : setupRow(o, TxKind, TxLabel, TxRole, TxChars);
#define TRACE_RESULT(Kind, Label, Result, TxCopy, RxCopy, TxHighlight, RxHighlight)
#include "module-ui/tools/otn/OtnTraceRows.def"
#undef TRACE_RESULT
#undef TRACE_SETUP
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

COtnTraceGrid::~COtnTraceGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}

COtnTraceResultGrid::COtnTraceResultGrid(eTraceLayer layer, int port, bool receive, int level)
{
    const STraceObjects o = traceObjects(layer, port, level);
    fillPlaceholders(m_pRows, ROWS);
    int slot = 0;
#define TRACE_SETUP(TxKind, TxLabel, TxRole, TxChars, RxKind, RxLabel, RxRole, RxChars)
// Kind, label and result are common to both directions; only the copy target and the highlight
// depend on receive.
#define TRACE_RESULT(Kind, Label, Result, TxCopy, RxCopy, TxHighlight, RxHighlight) \
    m_pRows[slot++] = resultRow(o, Kind, Label, Result, receive ? RxCopy : TxCopy, receive ? RxHighlight : TxHighlight);
#include "module-ui/tools/otn/OtnTraceRows.def"
#undef TRACE_RESULT
#undef TRACE_SETUP
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

COtnTraceResultGrid::~COtnTraceResultGrid()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}
