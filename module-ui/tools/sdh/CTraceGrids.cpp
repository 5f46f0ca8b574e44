/*
 * Builds the settings and received-trace grids of three trace levels from one table,
 * TraceRows.def. The table is included twice under different macro definitions: fillParams turns
 * its parameter lines into widgets and skips the result lines, and fillResults does the reverse.
 * Every grid goes through the same order: the CTraceRows constructor sets names and placeholders,
 * the grid's own constructor fills the slots, and finish hands them over.
 */
#include "module-ui/tools/sdh/CTraceGrids.h"

#include "engine/blocks/path/HPathRxMeasure.h"
#include "engine/blocks/path/HPathRxParams.h"
#include "engine/blocks/path/HPathTxParams.h"
#include "engine/blocks/path/LPathRxMeasure.h"
#include "engine/blocks/path/LPathRxParams.h"
#include "engine/blocks/path/LPathTxParams.h"
#include "engine/blocks/section/SohRxMeasure.h"
#include "engine/blocks/section/SohRxParams.h"
#include "engine/blocks/section/SohTxParams.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/sdh/SdhToolRows.h"
#include "module-ui/widgets/CGuiBoolParameter.h"
#include "module-ui/widgets/CGuiByteStringResults.h"
#include "module-ui/widgets/CGuiEnumParameter.h"
#include "module-ui/widgets/CGuiNumberParameters.h"
#include "module-ui/widgets/CGuiTextParameters.h"
#include "store/strtable/QuorStrTable.h"

using namespace sdhtools;

// These hold null pointers until fillTraceNames has run, which must happen before a widget uses
// them.
const char* sRsTraceLen[2];
const char* sRsTraceThru[2];
const char* sHpTraceLen[2];
const char* sLpTraceLen[2];

// Called for every grid built, so the tables take the string pointers current at that moment.
void fillTraceNames()
{
    sRsTraceLen[0] = g_p1ByteStr;
    sRsTraceLen[1] = g_p16BytesStr;
    sRsTraceThru[0] = g_pNormalStr;
    sRsTraceThru[1] = g_pFromRxStr;
    // Both path levels share the same texts: value 0 is 16 bytes and 1 is 64, while for the
    // section trace 0 is 1 byte and 1 is 16.
    sHpTraceLen[0] = sLpTraceLen[0] = g_p16BytesStr;
    sHpTraceLen[1] = sLpTraceLen[1] = g_p64BytesStr;
}

// Keeps the result, index and alarm for onDraw, which formats the byte itself.
C1ByteTraceResult::C1ByteTraceResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result,
                                     unsigned index, CBoolResult* alarm)
    : CGuiUint8InArrayResult(condition, title, result, index, false), m_pBytes(result), m_nByte(index), m_pAlarm(alarm)
{
}

void C1ByteTraceResult::onDraw(CDC* dc)
{
    const uint8_t group = getGroup();
    // Validity and size are tested before the read, so an index past the end shows "*". A byte of
    // 10 is drawn as "0xA" in hexadecimal and as "10" otherwise.
    if (m_pBytes->IsValid(group) && m_nByte < m_pBytes->getSize(group))
        formatText(m_eBase == RESULT_BASE_HEX ? "0x%X" : "%d", static_cast<unsigned>(m_pBytes->Read(m_nByte, group)));
    else
        setText("*");
    // The alarm counts only if it is valid in the same group as the byte; a null alarm gives
    // false.
    drawCommon(dc, m_pAlarm && m_pAlarm->IsValid(group) && m_pAlarm->Read(group));
}

// Runs before the body of the derived constructor, so names and placeholders are in place when the
// rows are filled.
template <class TBase, int N>
CTraceRows<TBase, N>::CTraceRows()
{
    fillTraceNames();
    fillPlaceholders(m_pRows, N);
}

template <class TBase, int N>
CTraceRows<TBase, N>::~CTraceRows()
{
    // The widgets' windows go before the widgets.
    if (this->getHwnd() != HWND_INVALID)
        this->destroyWindow(0);
    deleteRows(m_pRows, N);
}

// Must follow the filling: all N slots are passed on, including placeholders that no table line
// replaced.
template <class TBase, int N>
void CTraceRows<TBase, N>::finish()
{
    this->setVMargin(0);
    this->setHMargin(1);
    this->SetParameters(m_pRows, N, 1);
}

// The member definitions are in this source and not in the header, so each combination in use has
// to be instantiated here or it will not link. The second serves both path settings grids, the
// third all three result grids.
template class CTraceRows<CGuiObjectGrid, 5>;
template class CTraceRows<CGuiObjectGrid, 4>;
template class CTraceRows<CGuiResultGrid, 2>;

namespace {

// The first four are parameter widgets, handled by paramRow; the last two show results and are
// handled by resultRow.
enum EWidget { kSwitch, kChoice, kNumber, kText, kOneByte, kCopy };

constexpr int kResultLabelWidth = 150;

// Height is a multiple of the default height: 2 gives a double row, while 1 or less leaves the
// widget's own height. A label width of 0 likewise changes nothing.
CGuiObject* sized(CGuiObject* w, int height, int labelWidth)
{
    if (!w)
        return nullptr;
    if (height > 1)
        w->setHeight(height * CGuiObject::getDefaultHeight());
    if (labelWidth > 0)
        w->setLabelWidth(labelWidth);
    return w;
}

// The casts are unchecked, so the widget kind in the table must match the real type of the object.
// A null object gives null, which still takes up a slot in the caller.
CGuiObject* paramRow(EWidget kind, const char* label, CParameter* object, const char* const* names, int chars,
                     int height, int labelWidth)
{
    if (!object)
        return nullptr;
    CGuiObject* w = nullptr;
    switch (kind) {
    case kSwitch: w = new CGuiBoolParameter(static_cast<CBoolParameter*>(object), label, names, nullptr); break;
    case kChoice: w = new CGuiEnumParameter(static_cast<CEnumParameter*>(object), label, names, nullptr); break;
    case kNumber: w = new CGuiUint8Parameter(static_cast<CUint8Parameter*>(object), label, nullptr); break;
    case kText:
        w = new CGuiUint8ArrayStringParameter(static_cast<CUint8ArrayParameter*>(object), label, chars, nullptr);
        break;
    default: break;
    }
    return sized(w, height, labelWidth);
}

// Needs both the validity parameter and the result. The one-byte kind shows element 0; the copy
// kind also needs a target to copy to, and without one the row is null.
CGuiObject* resultRow(EWidget kind, CBoolParameter* validity, CUint8ArrayResult* result, CUint8ArrayParameter* target,
                      CBoolResult* alarm, int height)
{
    if (!validity || !result)
        return nullptr;
    CGuiObject* w = nullptr;
    if (kind == kOneByte)
        w = new C1ByteTraceResult(validity, g_pReceivedStr, result, 0, alarm);
    else if (kind == kCopy && target)
        w = new CGuiUint8ArrayStrWithCopyResult(validity, g_pReceivedStr, result, target, alarm);
    return sized(w, height, kResultLabelWidth);
}

enum EGrid { kRs, kHp, kLp };

// The rows of `grid` in the table, for the side, at most `count`; the rest
// of the table is skipped.
void fillParams(CGuiObject** rows, int count, EGrid grid, int port, bool rx)
{
    const int p = portOf(port);
    const bool s = sonet(p);
    // Advances only on lines of the wanted grid, so the slot order is the table order. Matching
    // lines beyond `count` are dropped, which keeps the writes inside the array.
    int slot = 0;
#define TRACE_LABEL (rx ? g_pExpectedTraceStr : g_pTraceStr)
#define TIM_LABEL (s ? g_pTIMEnabledStrSonet : g_pTIMEnabledStrSdh)
// Pasting k before the grid name turns Rs, Hp or Lp in the table into the EGrid value to compare.
// The macro uses the locals grid, rows, slot, count, rx and p of the function around it.
#define TRACE_PARAM(Grid, Widget, Label, Rx, Tx, Names, Chars, Height, Width)                                       \
    if (grid == k##Grid && slot < count)                                                                            \
        rows[slot++] = paramRow(Widget, Label, rx ? element<CParameter>(Rx, p) : element<CParameter>(Tx, p), Names, \
                                Chars, Height, Width);
#define TRACE_RESULT(...)
#include "module-ui/tools/sdh/TraceRows.def"
#undef TRACE_RESULT
#undef TRACE_PARAM
#undef TIM_LABEL
#undef TRACE_LABEL
}

// Works like fillParams on the result lines. Both sides show the same received result, but the
// validity and copy target follow the side, and the transmit side passes no alarm.
void fillResults(CGuiObject** rows, int count, EGrid grid, int port, bool rx)
{
    const int p = portOf(port);
    int slot = 0;
#define TRACE_PARAM(...)
#define TRACE_RESULT(Grid, Widget, RxValid, TxValid, Result, RxCopy, TxCopy, RxAlarm, Height)                   \
    if (grid == k##Grid && slot < count)                                                                        \
        rows[slot++] =                                                                                          \
            resultRow(Widget, rx ? element<CBoolParameter>(RxValid, p) : element<CBoolParameter>(TxValid, p),   \
                      element<CUint8ArrayResult>(Result, p),                                                    \
                      rx ? element<CUint8ArrayParameter>(RxCopy, p) : element<CUint8ArrayParameter>(TxCopy, p), \
                      rx ? element<CBoolResult>(RxAlarm, p) : nullptr, Height);
#include "module-ui/tools/sdh/TraceRows.def"
#undef TRACE_RESULT
#undef TRACE_PARAM
}

}  // namespace

CRsTraceGrid::CRsTraceGrid(int port, bool rx)
{
    fillParams(m_pRows, ROWS, kRs, port, rx);
    finish();
}

CHpTraceGrid::CHpTraceGrid(int port, bool rx)
{
    fillParams(m_pRows, ROWS, kHp, port, rx);
    finish();
}

CLpTraceGrid::CLpTraceGrid(int port, bool rx)
{
    fillParams(m_pRows, ROWS, kLp, port, rx);
    finish();
}

CRsTraceResultGrid::CRsTraceResultGrid(int port, bool rx)
{
    fillResults(m_pRows, ROWS, kRs, port, rx);
    finish();
}

CHpTraceResultGrid::CHpTraceResultGrid(int port, bool rx)
{
    fillResults(m_pRows, ROWS, kHp, port, rx);
    finish();
}

CLpTraceResultGrid::CLpTraceResultGrid(int port, bool rx)
{
    fillResults(m_pRows, ROWS, kLp, port, rx);
    finish();
}
