#include "module-ui/report/HtmlResults.h"

#include "engine/blocks/bert/BertRxMeasure.h"
#include "engine/blocks/bert/BertRxParams.h"
#include "engine/blocks/generic/GenRxMeasure.h"
#include "engine/blocks/perf/G821RxParams.h"
#include "engine/blocks/perf/G821RxResults.h"
#include "engine/blocks/perf/G826RxParams.h"
#include "engine/blocks/perf/G826RxResults.h"
#include "engine/blocks/perf/G828RxParams.h"
#include "engine/blocks/perf/G828RxResults.h"
#include "engine/blocks/perf/G829RxParams.h"
#include "engine/blocks/perf/G829RxResults.h"
#include "engine/blocks/perf/M2100RxParams.h"
#include "engine/blocks/perf/M2100RxResults.h"
#include "engine/blocks/perf/M2101RxParams.h"
#include "engine/blocks/perf/M2101RxResults.h"
#include "engine/core/Parameter.h"
#include "engine/measure/Event.h"
#include "engine/measure/Result.h"
#include "module-ui/report/HtmlRows.h"
#include "module-ui/results/events/EventNames.h"
#include "module-ui/results/events/EventTimes.h"
#include "module-ui/widgets/CEventStore.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <atomic>
#include <memory>

namespace {

enum eAnalysis { kG821, kG826, kG828, kG829, kM2100, kM2101 };

constexpr uint32_t kTicksPerDay = 864000;

std::atomic<ReportEventStoreFn> g_eventStores{nullptr};

const SHtmlNames& verdictNames()
{
    static const char* const names[] = {g_pPassStr, g_pUncertainStr, g_pFailStr};
    static const SHtmlNames table{names, 3};
    return table;
}

bool reads(CBoolParameter* const* flags, int port)
{
    return flags && flags[port] && flags[port]->Read(0);
}

void count(FILE* s, const char* id, unsigned l, const char* label, CUint32Result* r)
{
    html_dump_uint32_res(s, id, l, nullptr, label, r);
}
void percent(FILE* s, const char* id, unsigned l, const char* label, CFloatResult* r)
{
    html_dump_percent_res(s, id, l, nullptr, label, r);
}
void rate(FILE* s, const char* id, unsigned l, const char* label, CFloatResult* r)
{
    html_dump_float_res_formatted(s, id, l, nullptr, label, r, kRatioFormat);
}
void pass(FILE* s, const char* id, unsigned l, const char* label, CBoolResult* r)
{
    html_dump_pass_res(s, id, l, nullptr, label, r);
}
void verdict(FILE* s, const char* id, unsigned l, const char* label, CEnumResult* r)
{
    html_dump_enum_res(s, id, l, nullptr, label, r, verdictNames());
}

int dumpAnalysis(eAnalysis which, int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    switch (which) {
#define ANALYSIS(A, NearOn, FarOn, NearPart, NearHeading, FarPart, FarHeading)                                  \
    case A:                                                                                                     \
        html_open_section(stream, id, anchor, nearEnd ? NearPart : FarPart, nearEnd ? NearHeading : FarHeading, \
                          level);                                                                               \
        break;
#define ROW(A, Kind, Label, Near, Far)
#include "module-ui/report/PerfRows.def"
#undef ANALYSIS
#undef ROW
    }
#define ANALYSIS(A, NearOn, FarOn, NearPart, NearHeading, FarPart, FarHeading)
#define COUNT count
#define PERCENT percent
#define RATE rate
#define PASS pass
#define VERDICT verdict
#define ROW(A, Kind, Label, Near, Far) \
    if (which == A)                    \
        Kind(stream, id, level + 1, Label, nearEnd ? Near[port] : Far[port]);
#include "module-ui/report/PerfRows.def"
#undef ANALYSIS
#undef ROW
#undef COUNT
#undef PERCENT
#undef RATE
#undef PASS
#undef VERDICT
    html_close_section(stream);
    return 0;
}

}  // namespace

void setReportEventStores(ReportEventStoreFn fn)
{
    g_eventStores.store(fn);
}

CEventStore* reportEventStore(int port)
{
    const ReportEventStoreFn fn = g_eventStores.load();
    return fn ? fn(port) : nullptr;
}

int html_dumpresult_bert(int port, FILE* stream, const char* anchor, unsigned int level)
{
    CBoolParameter* on = ppParamRxPrbsEn[port];
    if (!on || !on->Read(0))
        return 0;
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "Bert", "BERT Alarms", level);
    html_dump_uint32_res(stream, id, level + 1, on, "LSS", ppResultLssCnt[port]);
    html_close_section(stream);
    html_open_section(stream, id, anchor, "BertErrors", "BERT Errors", level);
    html_dump_uint64_float_res(stream, id, level + 1, on, "BIT", ppResultBitErr[port], ppResultBitErrRate[port]);
    html_close_section(stream);
    return 0;
}

int html_dumpresult_g821(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kG821, port, stream, anchor, level, nearEnd);
}
int html_dumpresult_g826(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kG826, port, stream, anchor, level, nearEnd);
}
int html_dumpresult_g828(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kG828, port, stream, anchor, level, nearEnd);
}
int html_dumpresult_g829(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kG829, port, stream, anchor, level, nearEnd);
}
int html_dumpresult_m2100(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kM2100, port, stream, anchor, level, nearEnd);
}
int html_dumpresult_m2101(int port, FILE* stream, const char* anchor, unsigned int level, bool nearEnd)
{
    return dumpAnalysis(kM2101, port, stream, anchor, level, nearEnd);
}

int html_dumpresult_perf(int port, FILE* stream, const char* anchor, unsigned int level)
{
#define ANALYSIS(A, NearOn, FarOn, NearPart, NearHeading, FarPart, FarHeading) \
    if (reads(NearOn, port))                                                   \
        dumpAnalysis(A, port, stream, anchor, level, true);                    \
    if (reads(FarOn, port))                                                    \
        dumpAnalysis(A, port, stream, anchor, level, false);
#define ROW(A, Kind, Label, Near, Far)
#include "module-ui/report/PerfRows.def"
#undef ANALYSIS
#undef ROW
    return 0;
}

int html_dumptime(int port, FILE* stream, uint32_t time, bool absolute)
{
    char text[EVENT_TIME_TEXT];
    if (absolute) {
        const CUint32Result* start = ppResultStimCnt[port];
        formatEventClock(text, start ? start->Read(0) : 0, time, sizeof text);
    } else if (time < kTicksPerDay) {
        formatTickSpan(text, time, sizeof text);
    } else {
        formatTickSpanWithDays(text, time, sizeof text);
    }
    return std::fprintf(stream, "%s", text);
}

int html_dumptime_ext(int port, FILE* stream, uint32_t time, uint32_t frame, bool absolute)
{
    char text[EVENT_TIME_TEXT];
    if (absolute) {
        const CUint32Result* start = ppResultStimCnt[port];
        formatEventClockExt(text, start ? start->Read(0) : 0, time, frame, sizeof text);
    } else {
        formatFrameSpan(text, time, frame, sizeof text);
    }
    return std::fprintf(stream, "%s", text);
}

int html_dumpresult_event(int port, FILE* stream, const char* anchor, unsigned int level)
{
    char id[KESTAHTML_ANCHOR_SIZE];
    html_open_section(stream, id, anchor, "event", "Events", level);
    std::fprintf(stream, "\t<tr> <th>#</th> <th>%s</th> <th>%s</th> <th>%s</th> </tr>\n",
                 kestahtml_escape(g_pTypeStr).c_str(), kestahtml_escape(g_pStartStr).c_str(),
                 kestahtml_escape(g_pDurCountStr).c_str());
    CEventStore* store = reportEventStore(port);
    // The count is asked again for every index: events may arrive meanwhile.
    for (unsigned i = 0; store && i < store->getNumberEvents(); ++i) {
        const std::unique_ptr<CEvent> event(store->getEvent(i));
        if (!event)
            continue;
        const int number = static_cast<int>(i) + 1;
        const int type = event->getType();
        if (type == EVENT_START_STOP && event->getEventId() == 0) {
            const bool start = static_cast<const CEventStartStop&>(*event).getStart();
            std::fprintf(stream, "\t<tr> <td>%d</td> <td>%s</td> <td>", number,
                         kestahtml_escape(start ? g_pStartStr : g_pStopStr).c_str());
            html_dumptime(port, stream, event->getTime(), true);
            std::fputs("</td> <td>&nbsp;</td> </tr>\n", stream);
            continue;
        }
        std::fprintf(stream, "\t<tr> <td>%d</td> <td>%s</td>", number,
                     kestahtml_escape(eventName(port, static_cast<uint32_t>(event->getEventId()))).c_str());
        std::fputs("<td>", stream);
        if (type == EVENT_START_STOP_EXT)
            html_dumptime_ext(port, stream, event->getTime(), static_cast<const CEventStartStopExt&>(*event).getFrame(),
                              true);
        else if (type == EVENT_ALARM_EXT)
            html_dumptime_ext(port, stream, event->getTime(), static_cast<const CEventAlarmExt&>(*event).getFrame(),
                              true);
        else
            html_dumptime(port, stream, event->getTime(), true);
        std::fputs("</td><td>", stream);
        switch (type) {
        case EVENT_UINT32:
            std::fprintf(stream, "%lu",
                         static_cast<unsigned long>(static_cast<const CUint32Event&>(*event).getValue()));
            break;
        case EVENT_INT32:
            std::fprintf(stream, "%ld", static_cast<long>(static_cast<const CInt32Event&>(*event).getValue()));
            break;
        case EVENT_ALARM:
            html_dumptime(port, stream, static_cast<const CEventAlarm&>(*event).getDuration(), false);
            break;
        case EVENT_ALARM_EXT: {
            const auto& alarm = static_cast<const CEventAlarmExt&>(*event);
            html_dumptime_ext(port, stream, alarm.getDuration(), alarm.getDurationFrame(), false);
            break;
        }
        default: std::fputs("&nbsp;", stream); break;
        }
        std::fputs("</td> </tr>\n", stream);
    }
    html_close_section(stream);
    return 0;
}
