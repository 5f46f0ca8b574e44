/*
 * Formats engine results and settings into text and hands that text, with an alarm flag or a
 * colour, to the drawing helpers of CGuiResult. onDraw puts its text in the row's own buffer and
 * then calls drawCommon for numbers or drawNamed for verdicts and names; onPrint writes a tab and
 * the value to standard output. Result rows test validity while drawing, whereas the setting rows
 * fold it into IsValid and draw without a test. Values are read from the engine at each call, for
 * the group getGroup returns, so no row holds a copy of the number.
 */
#include "module-ui/widgets/CGuiTypedResults.h"

#include "engine/core/Parameter.h"
#include "engine/measure/ResultDisplay.h"
#include "gui/framework/CDC.h"
#include "store/strtable/QuorStrTable.h"

#include <cinttypes>
#include <cstdio>
#include <type_traits>

namespace {

const char kInvalid[] = "*";
const char kOutside[] = "?";

// The name of `value` in a table of `count`, or null outside it.
const char* nameOf(const char* const* names, int count, int64_t value)
{
    // The 64-bit parameter lets a signed value arrive unchanged, so negatives are caught here.
    // With a count of 3, values 0 to 2 have names, and -1 and 3 give null.
    if (!names || value < 0 || value >= count)
        return nullptr;
    return names[value];
}

}  // namespace

// ---- integers ----

template <class TResult>
void CGuiIntegerResult<TResult>::onDraw(CDC* dc)
{
    const bool valid = m_pResult->IsValid(getGroup());
    // Read even when invalid, but then the value reaches neither the text nor the alarm, which
    // checks valid first. Its type selects the signed or unsigned formatter; the casts to 64 bits
    // let both branches compile for each TResult.
    const auto value = m_pResult->Read(getGroup());
    if (!valid)
        setText(kInvalid);
    else if (std::is_signed<decltype(value)>::value)
        formatSigned(static_cast<int64_t>(value), true);
    else
        formatUnsigned(static_cast<uint64_t>(value), usesBase(), true);
    drawCommon(dc, m_bAlarm && valid && value != 0);
}

template <class TResult>
void CGuiIntegerResult<TResult>::onPrint()
{
    CGuiObject::onPrint();
    // Printing is decimal for each type: the base that usesBase admits on screen is not applied
    // here.
    const auto value = m_pResult->Read(getGroup());
    if (!m_pResult->IsValid(getGroup()))
        std::printf("\t*");
    else if (std::is_signed<decltype(value)>::value)
        std::printf("\t%" PRId64, static_cast<int64_t>(value));
    else
        std::printf("\t%" PRIu64, static_cast<uint64_t>(value));
}

// The member functions are defined in this file and the header declares these instantiations
// extern. A row for a further result type needs a line in both places, or its onDraw and onPrint
// will not link.
template class CGuiIntegerResult<CInt8Result>;
template class CGuiIntegerResult<CInt32Result>;
template class CGuiIntegerResult<CUint8Result>;
template class CGuiIntegerResult<CUint16Result>;
template class CGuiIntegerResult<CUint32Result>;
template class CGuiIntegerResult<CUint64Result>;

// ---- floats ----

CGuiFloatResult::CGuiFloatResult(CBoolParameter* condition, const char* title, CFloatResult* result, bool alarm)
    : CGuiResult(condition, title, alarm), m_pResult(result)
{
}

void CGuiFloatResult::format(char* out, size_t size)
{
    // Drawing and printing both come through here, so paper and screen show the same text. The
    // virtual scale is what makes a percentage: a ratio of 0.25 is formatted as 25 in
    // CGuiPercentResult.
    FormatFloatResult(out, size, *m_pResult, getGroup(), m_pFormat, scale());
}

void CGuiFloatResult::onDraw(CDC* dc)
{
    format(m_szText, sizeof m_szText);
    drawCommon(dc, false);
}

void CGuiFloatResult::onPrint()
{
    CGuiObject::onPrint();
    // A local buffer, so that printing leaves the text last drawn in m_szText alone.
    char text[TEXT_SIZE];
    format(text, sizeof text);
    std::printf("\t%s", text);
}

CGuiPercentResult::CGuiPercentResult(CBoolParameter* condition, const char* title, CFloatResult* result, bool alarm)
    : CGuiFloatResult(condition, title, result, alarm)
{
    // Replaces the ratio format the base starts with; a later setFormat can still override it,
    // while the factor of 100 stays.
    setFormat(kPercentFormat);
}

CGuiLevelDbResult::CGuiLevelDbResult(CBoolParameter* condition, const char* title, CFloatResult* db, CFloatResult* dbm,
                                     bool alarm)
    : CGuiResult(condition, title, alarm), m_pDb(db), m_pDbm(dbm)
{
}

void CGuiLevelDbResult::half(CFloatResult* result, char* out, size_t size)
{
    FormatFloatResult(out, size, *result, getGroup(), m_pFormat);
}

void CGuiLevelDbResult::onDraw(CDC* dc)
{
    char db[TEXT_SIZE], dbm[TEXT_SIZE];
    // Each half is formatted with its own validity, so one may show "*" beside a good value in the
    // other, as in "*dB/" followed by the dBm figure.
    half(m_pDb, db, sizeof db);
    half(m_pDbm, dbm, sizeof dbm);
    formatText("%sdB/%sdBm", db, dbm);
    drawCommon(dc, false);
}

void CGuiLevelDbResult::onPrint()
{
    CGuiObject::onPrint();
    char db[TEXT_SIZE];
    half(m_pDb, db, sizeof db);
    // Only the dB half is printed, without its unit.
    std::printf("\t%s", db);
}

// ---- verdicts and names ----

CGuiPassResult::CGuiPassResult(CBoolParameter* condition, const char* title, CBoolResult* result, bool alarm)
    : CGuiResult(condition, title, alarm), m_pResult(result)
{
}

void CGuiPassResult::onDraw(CDC* dc)
{
    // Tested before the read, so an invalid verdict appears as a black "*" and never as a red
    // Fail.
    if (!m_pResult->IsValid(getGroup())) {
        setText(kInvalid);
        drawNamed(dc, PIXEL_black);
        return;
    }
    const bool pass = m_pResult->Read(getGroup());
    setText(pass ? g_pPassStr : g_pFailStr);
    drawNamed(dc, pass ? PIXEL_green : PIXEL_red);
}

void CGuiPassResult::onPrint()
{
    CGuiObject::onPrint();
    // The printed words are fixed, while the screen takes its words from g_pPassStr and
    // g_pFailStr.
    if (!m_pResult->IsValid(getGroup()))
        std::printf("\t*");
    else
        std::printf("\t%s", m_pResult->Read(getGroup()) ? "PASS" : "FAIL");
}

// A null table forces the count to 0, so each valid value shows "?". The names and colours are
// kept as pointers and must outlive the row.
CGuiEnumResult::CGuiEnumResult(CBoolParameter* condition, const char* title, CEnumResult* result,
                               const char* const* names, int count, const gal_pixel* colours)
    : CGuiResult(condition, title, false), m_pResult(result), m_pNames(names), m_nCount(names ? count : 0),
      m_pColours(colours)
{
}

void CGuiEnumResult::onDraw(CDC* dc)
{
    if (!m_pResult->IsValid(getGroup())) {
        setText(kInvalid);
        drawNamed(dc, PIXEL_black);
        return;
    }
    const int32_t value = m_pResult->Read(getGroup());
    const char* name = nameOf(m_pNames, m_nCount, value);
    setText(name ? name : kOutside);
    // A non-null name proves the value is below the count, which is what makes the colour index
    // valid; the colour table therefore needs at least that many entries. Given 5 names and 3
    // colours as arrays, the header's constructor passes 3, and values 3 and 4 show "?" in black.
    drawNamed(dc, name && m_pColours ? m_pColours[value] : PIXEL_black);
}

void CGuiEnumResult::onPrint()
{
    if (!m_pResult->IsValid(getGroup())) {
        std::printf("\t*");
        return;
    }
    const char* name = nameOf(m_pNames, m_nCount, m_pResult->Read(getGroup()));
    std::printf("\t%s", name ? name : kOutside);
}

CGuiUint8InArrayResult::CGuiUint8InArrayResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* result,
                                               unsigned index, bool alarm)
    : CGuiResult(condition, title, alarm), m_pResult(result), m_nIndex(index)
{
}

// The size is asked for at each call, so the row copes with a result whose length changes. Index 4
// of a four-byte result is already outside.
bool CGuiUint8InArrayResult::holdsElement()
{
    // A result shorter than the element shows "*", never a made-up 0.
    return m_pResult->IsValid(getGroup()) && m_nIndex < m_pResult->getSize(getGroup());
}

void CGuiUint8InArrayResult::onDraw(CDC* dc)
{
    const bool valid = holdsElement();
    // The 0 only stands in for a missing element: valid is false then, so it is neither shown nor
    // able to raise the alarm.
    const uint8_t byte = valid ? m_pResult->Read(m_nIndex, getGroup()) : 0;
    if (valid)
        formatUnsigned(byte, true, false);
    else
        setText(kInvalid);
    drawCommon(dc, m_bAlarm && valid && byte != 0);
}

void CGuiUint8InArrayResult::onPrint()
{
    CGuiObject::onPrint();
    if (!holdsElement())
        std::printf("\t*");
    else
        std::printf("\t%d", m_pResult->Read(m_nIndex, getGroup()));
}

// ---- settings shown read-only ----

CGuiEnumParameterResult::CGuiEnumParameterResult(CBoolParameter* condition, const char* title,
                                                 CEnumParameter* parameter, const char* const* names, int count)
    : CGuiResult(condition, title, false), m_pParameter(parameter), m_pNames(names), m_nCount(names ? count : 0)
{
}

// Both the setting and the base row must be valid. onDraw and onPrint make no validity test of
// their own and never show "*".
bool CGuiEnumParameterResult::IsValid()
{
    return m_pParameter->IsValid(getGroup()) && CGuiResult::IsValid();
}

void CGuiEnumParameterResult::onDraw(CDC* dc)
{
    const char* name = nameOf(m_pNames, m_nCount, m_pParameter->Read(getGroup()));
    setText(name ? name : kOutside);
    drawNamed(dc, PIXEL_black);
}

void CGuiEnumParameterResult::onPrint()
{
    const char* name = nameOf(m_pNames, m_nCount, m_pParameter->Read(getGroup()));
    std::printf("\t%s", name ? name : kOutside);
}

CGuiUint8ParameterResult::CGuiUint8ParameterResult(CBoolParameter* condition, const char* title,
                                                   CUint8Parameter* parameter)
    : CGuiResult(condition, title, false), m_pParameter(parameter)
{
}

bool CGuiUint8ParameterResult::IsValid()
{
    return m_pParameter->IsValid(getGroup()) && CGuiResult::IsValid();
}

void CGuiUint8ParameterResult::onDraw(CDC* dc)
{
    // The first false keeps the value decimal, whatever base is chosen for the 8-bit result rows.
    formatUnsigned(m_pParameter->Read(getGroup()), false, false);
    drawCommon(dc, false);
}

void CGuiUint8ParameterResult::onPrint()
{
    CGuiObject::onPrint();
    std::printf("\t%d", m_pParameter->Read(getGroup()));
}

// Taking a reference to an array of two makes the compiler reject a table of another length. Only
// the pointer is kept, so the array must live as long as the row.
CGuiBoolParameterResult::CGuiBoolParameterResult(CBoolParameter* condition, const char* title,
                                                 CBoolParameter* parameter, const char* const (&names)[2])
    : CGuiResult(condition, title, false), m_pParameter(parameter), m_pNames(names)
{
}

bool CGuiBoolParameterResult::IsValid()
{
    return m_pParameter->IsValid(getGroup()) && CGuiResult::IsValid();
}

void CGuiBoolParameterResult::onDraw(CDC* dc)
{
    // A bool yields just index 0 or 1, so no range check is needed; the test below covers a null
    // entry in the table.
    const char* name = m_pNames[m_pParameter->Read(getGroup()) ? 1 : 0];
    setText(name ? name : kOutside);
    drawNamed(dc, PIXEL_black);
}

void CGuiBoolParameterResult::onPrint()
{
    const char* name = m_pNames[m_pParameter->Read(getGroup()) ? 1 : 0];
    std::printf("\t%s", name ? name : kOutside);
}
