/*
 * Writes the result sections of a port's single measurements. A section takes its results from the
 * port's entry in the global slot tables and hands them to the row writers of HtmlRows, with its
 * own id as their anchor. The two scans write their points one by one through
 * html_dumpresult_mtjres and html_dumpresult_jtfres, using the frequencies and masks of the port's
 * jitter line. Sections with an image write their table's opening line themselves, because the
 * image stands between heading and table, and return the image's outcome after writing everything
 * else.
 */
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/ecarrier/E1RxMeasure.h"
#include "engine/blocks/ecarrier/E1RxParams.h"
#include "engine/blocks/ecarrier/ERxMeasure.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/generic/GenRxParams.h"
#include "engine/blocks/rtd/RtdRxParams.h"
#include "engine/blocks/rtd/RtdRxResults.h"
#include "engine/blocks/sequence/SequenceResults.h"
#include "engine/blocks/sequence/SequenceScans.h"
#include "engine/blocks/tcarrier/Ds1RxMeasure.h"
#include "engine/blocks/tcarrier/Ds1RxParams.h"
#include "engine/blocks/tcarrier/Ds3RxMeasure.h"
#include "engine/core/Parameter.h"
#include "engine/measure/LineList.h"
#include "engine/measure/Result.h"
#include "gui/report-graphics/CGraphicDC.h"
#include "module-ui/report/HtmlGraphs.h"
#include "module-ui/report/HtmlImage.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/report/HtmlSingle.h"
#include "module-ui/report/SingleNames.h"
#include "module-ui/widgets/JitterLines.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cfloat>
#include <memory>

namespace {

constexpr int kImageWidth = 440;
constexpr int kImageHeight = 280;
// The overshoot and undershoot with the one decimal the pulse-mask page shows.
constexpr const char* kPulsePercent = "%.1f";

// A missing flag reads as false, so callers can pass a port's slot unchecked.
bool reads(CBoolParameter* flag)
{
    return flag && flag->Read(0);
}

// Both the slot and the list in it may be missing; the mask is then 0.0, which goes into the mask
// column and into the comparison like any other value.
float maskAt(CLineList* const* mask, float frequency)
{
    return mask && *mask ? (*mask)->getY(frequency) : 0.0f;
}

// Tells whether the scan has reached the point. The count is a number of points, the index starts
// at 0: a count of 3 covers the indices 0 to 2, and index 3 is still open. The validity is asked
// for the array as a whole, at 0, not for the single point.
bool measured(CFloatArrayResult* values, CUint32Result* count, int index)
{
    return values && count && values->IsValid(0) && count->IsValid(0) && count->Read(0) > uint32_t(index);
}

// The text comes back unescaped; the callers escape it.
const char* passText(bool pass)
{
    return pass ? g_pPassStr : g_pFailStr;
}

// One image of the section in a context of its own; -1 when it is not saved.
template <typename Graph>
int image(FILE* stream, const char* prefix, std::unique_ptr<Graph> graph)
{
    // The context belongs to this call and is freed on return. The lambda only borrows the graph,
    // which the parameter keeps alive until html_dump_image is done.
    std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(kImageWidth, kImageHeight));
    return html_dump_image(stream, dc.get(), prefix, [&graph](CGraphicDC* d) { graph->onPaint(d); });
}

// The header row of the points table when its texts come from the string table, which is why each
// is escaped. The temporary strings live until fprintf has returned, so the c_str pointers hold.
void pointHeader(FILE* stream, const char* frequency, const char* value, const char* mask, const char* status)
{
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>%s</td> <td>%s</td> <td>%s</td> </tr>\n",
                 kestahtml_escape(frequency).c_str(), kestahtml_escape(value).c_str(), kestahtml_escape(mask).c_str(),
                 kestahtml_escape(status).c_str());
}

// Writes the rows of one polarity into a table that the caller has opened. PulseRows.def supplies
// the rates; a rate whose line flag does not read true writes nothing, so the table may stay
// empty.
void pulseRows(int port, FILE* stream, const char* id, unsigned int level, bool positive)
{
// Rate is pasted into the names of the result tables, so a new entry in PulseRows.def needs all
// ten PosPulse and NegPulse tables and the PulsePass one under that name. The verdict covers both
// polarities and is written once, after the negative rows.
#define PULSE_RATE(Rate, Line)                                                                                      \
    if (reads(Line[port])) {                                                                                        \
        html_dump_float_res(stream, id, level, nullptr, g_pWidthStr,                                                \
                            positive ? ppResult##Rate##PosPulseWidth[port] : ppResult##Rate##NegPulseWidth[port]);  \
        html_dump_percent_res(stream, id, level, nullptr, g_pOverStr,                                               \
                              positive ? ppResult##Rate##PosPulseOver[port] : ppResult##Rate##NegPulseOver[port],   \
                              kPulsePercent);                                                                       \
        html_dump_float_res(stream, id, level, nullptr, g_pRiseStr,                                                 \
                            positive ? ppResult##Rate##PosPulseRise[port] : ppResult##Rate##NegPulseRise[port]);    \
        html_dump_percent_res(stream, id, level, nullptr, g_pUnderStr,                                              \
                              positive ? ppResult##Rate##PosPulseUnder[port] : ppResult##Rate##NegPulseUnder[port], \
                              kPulsePercent);                                                                       \
        html_dump_float_res(stream, id, level, nullptr, g_pFallStr,                                                 \
                            positive ? ppResult##Rate##PosPulseFall[port] : ppResult##Rate##NegPulseFall[port]);    \
        if (!positive)                                                                                              \
            html_dump_enum_res(stream, id, level, nullptr, g_pVerdictStr, ppResult##Rate##PulsePass[port],          \
                               sPulseResult_names());                                                               \
    }
#include "module-ui/report/PulseRows.def"
}

}  // namespace

// The unit is part of the format, so a maximum of 0.1234 reads "0.123 UI".
int html_dumpresult_jitter(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "JitterResult", g_pJitterResultStr, level);
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, g_pMaxStr, ppResultJitterMeasMax[port], "%.3f UI");
    html_close_section(stream);
    return 0;
}

// Differs from html_dumpresult_jitter in its rows: each of the two filters has a maximum of its
// own, held in a separate result.
int html_dumpresult_jitter_wexa(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "JitterResult", g_pJitterResultStr, level);
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, "HP1+LP Max", ppResultJitterMeasMaxHp1[port],
                                  "%.3f UI");
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, "HP2+LP Max", ppResultJitterMeasMaxHp2[port],
                                  "%.3f UI");
    html_close_section(stream);
    return 0;
}

// The three values are shown in whole nanoseconds, so 12.6 reads "13 ns".
int html_dumpresult_wander(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "WanderResult", g_pWanderResultStr, level);
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, g_pMaxTieStr, ppResultWanderMeasMaxTie[port],
                                  "%.0f ns");
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, g_pMinTieStr, ppResultWanderMeasMinTie[port],
                                  "%.0f ns");
    html_dump_float_res_formatted(stream, id, level + 1, nullptr, g_pMtieStr, ppResultWanderMeasMTie[port], "%.0f ns");
    html_close_section(stream);
    return 0;
}

int html_dumpresult_mtjres(FILE* stream, uint32_t frequency, CFloatArrayResult* values, int index, CUint32Result* count,
                           float limit, float mask)
{
    std::fprintf(stream, "<tr> <td>%u</td>", frequency);
    // Stays false for a point that has not been measured, so its row shows "*" for the value and
    // the fail text as verdict.
    bool pass = false;
    if (measured(values, count, index)) {
        const float v = values->Read(uint32_t(index), 0);
        // FLT_MAX is a marker stored as such, not a computed value, so the exact comparison holds.
        // It has to be tested before the value is printed, or the cell would show a number of 39
        // digits in place of the limit.
        if (v == FLT_MAX) {
            std::fprintf(stream, "<td>&gt;%.2f</td>", double(limit));
            pass = true;
        } else {
            std::fprintf(stream, "<td>%.2f</td>", double(v));
            // More tolerance is better, so a value equal to the mask passes. The comparison uses
            // the unrounded value: 1.499 against a mask of 1.5 is shown as 1.50 and still fails.
            pass = v >= mask;
        }
    } else {
        std::fputs("<td>*</td>", stream);
    }
    std::fprintf(stream, "<td>%.2f</td>", double(mask));
    std::fprintf(stream, "<td>%s</td>", kestahtml_escape(passText(pass)).c_str());
    std::fputs("</tr>\n", stream);
    return 0;
}

// The transfer has to stay at or below its mask, the reverse of the tolerance in
// html_dumpresult_mtjres, and there is no marker for a value out of range.
int html_dumpresult_jtfres(FILE* stream, uint32_t frequency, CFloatArrayResult* values, int index, CUint32Result* count,
                           float mask)
{
    std::fprintf(stream, "<tr> <td>%u</td>", frequency);
    // Kept because it decides two cells: a point without a value gets "*" for the value and for
    // the verdict. The 0.0 below only fills the variable and is not shown.
    const bool valid = measured(values, count, index);
    const float v = valid ? values->Read(uint32_t(index), 0) : 0.0f;
    if (valid)
        std::fprintf(stream, "<td>%.2f</td>", double(v));
    else
        std::fputs("<td>*</td>", stream);
    std::fprintf(stream, "<td>%.2f</td>", double(mask));
    if (valid)
        std::fprintf(stream, "<td>%s</td>", kestahtml_escape(passText(v <= mask)).c_str());
    else
        std::fputs("<td>*</td>", stream);
    std::fputs("</tr>\n", stream);
    return 0;
}

// Writes the graph, a table with the state of the scan and a table with its points. A failed image
// changes only the return value, not what follows it.
int html_dumpresult_mtj(int port, FILE* stream, const char* anchor, unsigned int level)
{
    // May be null when the port has no matching line; the points table then consists of its header
    // row alone.
    const SJitterLine* line = jitterLine(jitterLineOf(port));
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "MtjResult", "MTJ Result", level);
    const int saved = image(stream, "mtj-", std::make_unique<CMtjHtmlGraph>(port));
    std::fputs("<table border=\"1\">\n", stream);
    html_dump_enum_res(stream, id, level + 1, nullptr, g_pResultStr, ppResultMtjState[port], sMtjStatusString_names());
    html_close_section(stream);
    std::fputs("<table border=\"1\">\n", stream);
    std::fputs("\t<tr> <td>Frequency (Hz)</td> <td>MTJ (UI)</td> <td>Mask (UI)</td> <td>Status</td> </tr>\n", stream);
    // The index joins three things: the scan's frequency, the measured value and the count of
    // finished points. The line's frequencies must therefore be in the order in which the results
    // are stored.
    for (int i = 0; line && i < kMtjScanFrequencies; ++i) {
        const uint32_t f = line->mtjScan[i];
        // The line's maximum at this frequency is the limit shown behind "&gt;" when the tolerance
        // was beyond it.
        html_dumpresult_mtjres(stream, f, ppResultMtjValue[port], i, ppResultMtjResultNumber[port], line->maxJitter(f),
                               maskAt(line->mtjMask, float(f)));
    }
    html_close_section(stream);
    return saved;
}

// Built like html_dumpresult_mtj, but the number of points comes from the line and not from a
// constant, and the column titles come from the string table.
int html_dumpresult_jtf(int port, FILE* stream, const char* anchor, unsigned int level)
{
    const SJitterLine* line = jitterLine(jitterLineOf(port));
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "JtfResult", g_pJtfResultsStr, level);
    const int saved = image(stream, "jtf-", std::make_unique<CJtfHtmlGraph>(port));
    std::fputs("<table border=\"1\">\n", stream);
    html_dump_enum_res(stream, id, level + 1, nullptr, g_pResultStr, ppResultJtfState[port], sJtfStatusString_names());
    html_close_section(stream);
    std::fputs("<table border=\"1\">\n", stream);
    pointHeader(stream, g_pFrequencyHzStr, g_pJtfDbStr, g_pMaskDbStr, g_pStatusStr);
    // The test of line has to come first, as the bound is read from it.
    for (int i = 0; line && i < line->jtfPoints; ++i) {
        const uint32_t f = line->jtfScan[i].frequency;
        html_dumpresult_jtfres(stream, f, ppResultJtfValue[port], i, ppResultJtfResultNumber[port],
                               maskAt(line->jtfMask, float(f)));
    }
    html_close_section(stream);
    return saved;
}

int html_dumpresult_pulse(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_heading(stream, id, anchor, "PulseResult", "Pulse Mask Result", level);
    // One context serves both images.
    std::unique_ptr<CGraphicDC> dc(AllocGraphicDC(kImageWidth, kImageHeight));
    // Turns to -1 with the first image that fails and is not set back, so a positive image that
    // failed is still reported when the negative one succeeds.
    int saved = 0;
    // The positive pulse has to come first, because pulseRows puts the common verdict after the
    // negative rows and it should close the section.
    for (const bool positive : {true, false}) {
        // Made anew for each polarity; it lives until the end of the round and so outlasts the
        // drawing call that borrows it.
        CPulseHtmlGraph graph(port, positive);
        if (html_dump_image(stream, dc.get(), positive ? "pospulse-" : "negpulse-",
                            [&graph](CGraphicDC* d) { graph.onPaint(d); }) != 0)
            saved = -1;
        std::fputs("<table border=\"1\">\n", stream);
        pulseRows(port, stream, id, level + 1, positive);
        html_close_section(stream);
    }
    return saved;
}

int html_dumpresult_rtd(int port, FILE* stream, const char* anchor, unsigned int level)
{
    // Checked before the section is opened, so that without a valid state not even the heading
    // appears.
    CEnumResult* state = ppResultRtdState[port];
    if (!state || !state->IsValid(0))
        return 0;
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "Rtd", "Round Trip Delay", level);
    html_dump_enum_res(stream, id, level + 1, nullptr, g_pResultStr, state, sRtdState_names());
    // The decimals follow the received signal. A set 64k or 56k flag gives one decimal whatever
    // the bit rate; otherwise a rate below 8448000 gives two, and that rate itself, a higher one
    // or a missing parameter leaves three. A time of 2.3456 thus reads "2.3 ms", "2.35 ms" or
    // "2.346 ms".
    const char* format = "%.03f ms";
    if (reads(ppParamRxContains64k2m[port]) || reads(ppParamRxContains64k1m5[port]) ||
        reads(ppParamRxContains56k1m5[port]))
        format = "%.01f ms";
    else if (ppParamRxBitRate[port] && ppParamRxBitRate[port]->Read(0) < 8448000.0f)
        format = "%.02f ms";
    // Serves twice: its value decides on the row of the single time, and the parameter itself is
    // the enable of the maximum, minimum and average rows. If the port has no such parameter, only
    // the single time is written.
    CBoolParameter* repeat = ppParamRtdRepeat[port];
    if (!reads(repeat))
        html_dump_float_res_formatted(stream, id, level + 1, nullptr, g_pTimeMsStr, ppResultRtdTime[port], format);
    // Without the repeat flag the three rows would have no enable.
    if (repeat) {
        html_dump_float_res_formatted(stream, id, level + 1, repeat, g_pMaxTimeMsStr, ppResultRtdMaxTime[port], format);
        html_dump_float_res_formatted(stream, id, level + 1, repeat, g_pMinTimeMsStr, ppResultRtdMinTime[port], format);
        html_dump_float_res_formatted(stream, id, level + 1, repeat, g_pAverageTimeMsStr, ppResultRtdAveTime[port],
                                      format);
    }
    html_close_section(stream);
    return 0;
}
