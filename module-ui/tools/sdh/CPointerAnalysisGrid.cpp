/*
 * Shows the received pointer as one column of result widgets, for the high-order or the low-order
 * path. The constructor defines a macro for each kind of row and includes PointerAnalysisRows.def;
 * each macro picks the AU or the TU result of the port and wraps it in a widget. The slots then go
 * to the result grid, while the widgets stay owned here and are deleted after the windows.
 */
#include "module-ui/tools/sdh/CPointerAnalysisGrid.h"

#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/sdh/PointerNames.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiDualResults.h"
#include "module-ui/widgets/CGuiLabel.h"
#include "module-ui/widgets/CGuiTypedResults.h"
#include "store/strtable/QuorStrTable.h"

#include <iterator>

using namespace sdhtools;

namespace {

const char* heading(int port, bool au)
{
    const bool s = sonet(port);
    if (au)
        return s ? g_pAUPointerStrSonet : g_pAUPointerStrSdh;
    return s ? g_pTUPointerStrSonet : g_pTUPointerStrSdh;
}

// One row shows both results, so it is left out when either of them is missing.
CGuiObject* dual(const char* label, CUint32Result* seconds, CUint32Result* count)
{
    if (!seconds || !count)
        return nullptr;
    auto* w = new CGuiDualUint32Result(nullptr, label, seconds, count, true);
    w->setSuffix("s");
    return w;
}

CGuiObject* offset(const char* label, const char* format, CFloatResult* result)
{
    if (!result)
        return nullptr;
    auto* w = new CGuiFloatResult(nullptr, label, result, false);
    w->setFormat(format);
    return w;
}

}  // namespace

CPointerAnalysisGrid::CPointerAnalysisGrid(int port, bool au)
{
    const int p = portOf(port);
    fillPlaceholders(m_pRows, ROWS);
    // The row list has to stay within ROWS entries, slots 0 to 9.
    int slot = 0;
// The macros advance slot even when no widget is made, so the later rows keep their places: if the
// third row's result is missing, slot 2 is null and the fourth row still lands in slot 3.
#define HEADING() m_pRows[slot++] = new CGuiLabel(heading(p, au), nullptr);
// Names must be a real array, since std::size takes the number of names from its type. The braces
// give each expansion its own r.
#define ENUM(Label, Au, Tu, Names)                                                             \
    {                                                                                          \
        CEnumResult* r = pick<CEnumResult>(Au, Tu, au, p);                                     \
        m_pRows[slot++] = makeIf<CGuiEnumResult>(r != nullptr, nullptr, Label, r, Names,       \
                                                 static_cast<int>(std::size(Names)), nullptr); \
    }
#define RESULT(Widget, Result, Label, Au, Tu, Alarm)                              \
    {                                                                             \
        Result* r = pick<Result>(Au, Tu, au, p);                                  \
        m_pRows[slot++] = makeIf<Widget>(r != nullptr, nullptr, Label, r, Alarm); \
    }
// Needs no test of its own, because dual() returns null for a missing result.
#define DUAL(Label, AuSeconds, AuCount, TuSeconds, TuCount) \
    m_pRows[slot++] =                                       \
        dual(Label, pick<CUint32Result>(AuSeconds, TuSeconds, au, p), pick<CUint32Result>(AuCount, TuCount, au, p));
#define FLOAT(Label, Format, Au, Tu) m_pRows[slot++] = offset(Label, Format, pick<CFloatResult>(Au, Tu, au, p));
#include "module-ui/tools/sdh/PointerAnalysisRows.def"
#undef HEADING
#undef ENUM
#undef RESULT
#undef DUAL
#undef FLOAT
    setVMargin(0);
    setHMargin(1);
    SetParameters(m_pRows, ROWS, 1);
}

CPointerAnalysisGrid::~CPointerAnalysisGrid()
{
    // The widgets' windows go before the widgets.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    deleteRows(m_pRows, ROWS);
}
