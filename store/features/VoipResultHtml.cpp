// The HTML tables of the VoIP results: MOS/R, packets, events and the IP
// phone's signalling trace. Every text is escaped.
#include "store/KestaHtml.h"
#include "store/features/KestaVoipXml.h"
#include "store/strtable/QuorStrTable.h"

#include <string>

namespace {

using R = stIPC_VOIP_Result;

struct SRow {
    const char* const* label;
    uint32_t single, up, down;
};
// In the order of the tables.
SRow mosRRow(int shown)
{
    switch (shown) {
#define VOIP_RESULT_MOSR(attr, single, up, down, label, shown) \
    case shown:                                                \
        return {&label, R::single##_offset, R::up##_offset, R::down##_offset};
#define VOIP_RESULT_PACKET(attr, single, up, down, label)
#include "store/features/VoipResultAttrs.def"
#undef VOIP_RESULT_MOSR
#undef VOIP_RESULT_PACKET
    default: return {nullptr, 0, 0, 0};
    }
}
constexpr int kMosRRows = 6;
const SRow kPacketRows[] = {
#define VOIP_RESULT_MOSR(attr, single, up, down, label, shown)
#define VOIP_RESULT_PACKET(attr, single, up, down, label) \
    {&label, R::single##_offset, R::up##_offset, R::down##_offset},
#include "store/features/VoipResultAttrs.def"
#undef VOIP_RESULT_MOSR
#undef VOIP_RESULT_PACKET
};

std::string text(const R& r, uint32_t offset)
{
    return kestahtml_escape(record_get_text(r.data() + offset, 16).c_str());
}

void title(FILE* out, const char* word)
{
    std::fprintf(out, "\n<br><B>%s</B>\n", kestahtml_escape(word).c_str());
}

void open(FILE* out)
{
    std::fputs("<table border=\"1\">\n", out);
}

void close(FILE* out)
{
    std::fputs("</table>", out);
}

void singleRow(FILE* out, int size, const char* label, const std::string& value)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td colspan=2>%s</td><td colspan=2>%s</td></font></tr>\n", size,
                 kestahtml_escape(label).c_str(), value.c_str());
}

void headRow(FILE* out, int size, const char* up, const char* down)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td></td><td colspan=2>%s</td> <td colspan=2>%s</td></font></tr>\n",
                 size, kestahtml_escape(up).c_str(), kestahtml_escape(down).c_str());
}

void dualRow(FILE* out, int size, const char* label, const R& r, const SRow& row)
{
    std::fprintf(out, "\t<tr><font size=\"%d\"> <td>%s</td><td colspan=2>%s</td> <td colspan=2>%s</td></font></tr>\n",
                 size, kestahtml_escape(label).c_str(), text(r, row.up).c_str(), text(r, row.down).c_str());
}

// The single values of a check, or of an IP phone with its MOS/R group from
// the down fields.
void singleTables(FILE* out, int size, const R& r, bool down)
{
    title(out, g_strVoipMosR);
    open(out);
    for (int i = 0; i < kMosRRows; ++i) {
        const SRow row = mosRRow(i);
        singleRow(out, size, *row.label, text(r, down ? row.down : row.single));
    }
    close(out);
    title(out, g_strVoipPackets);
    open(out);
    for (const SRow& row : kPacketRows)
        singleRow(out, size, *row.label, text(r, row.single));
    close(out);
}

// An event code outside the table shows as its number.
const char* eventName(int code, bool partner, std::string* number)
{
    switch (code) {
#define VOIP_EVENT(code, name, partnerName) \
    case code:                              \
        return partner ? (partnerName) : (name);
#include "store/features/VoipEvents.def"
#undef VOIP_EVENT
    default: *number = std::to_string(code); return number->c_str();
    }
}

void events(FILE* out, int size, const R& r, bool partner)
{
    title(out, g_strVoipEvents);
    open(out);
    const int count = kesta_voip_event_count(r);
    for (int i = 0; i < count; ++i) {
        const stIPC_VOIP_Event* ev = r.events(i);
        // The UTC time of day, for times before 1970 too.
        const long day = ((static_cast<long>(ev->time()) % 86400) + 86400) % 86400;
        std::string number;
        const char* name = eventName(ev->status(), partner, &number);
        std::fprintf(out,
                     "\t<tr><font size=\"%d\"> <td colspan=2>%02ld:%02ld:%02ld</td><td colspan=2>%s</td></font></tr>\n",
                     size, day / 3600, day / 60 % 60, day % 60, kestahtml_escape(name).c_str());
    }
    close(out);
}

// The message escaped, each run of line ends one break.
std::string messageHtml(const std::string& message)
{
    std::string out;
    for (size_t i = 0; i < message.size();) {
        if (message[i] == '\r' || message[i] == '\n') {
            while (i < message.size() && (message[i] == '\r' || message[i] == '\n'))
                ++i;
            out += "<br>\n\t\t";
            continue;
        }
        const char c[2] = {message[i++], 0};
        out += kestahtml_escape(c);
    }
    return out;
}

void trace(FILE* out, int size, const stIPC_VOIP_PhoneResult& r)
{
    const int count = kesta_voip_trace_count(r);
    for (int i = 0; i < count; ++i)
        std::fprintf(out, "\t<p><a href=\"#trace_message%d\"><font size=\"%d\">%s</font></a></p>\n", i, size,
                     kestahtml_escape(r.traces(i)->header().c_str()).c_str());
    for (int i = 0; i < count; ++i) {
        const stIPC_VOIP_TraceMsg* t = r.traces(i);
        std::fputs("<table border=\"1\" width=800>\n", out);
        std::fprintf(out, "\t<tr><td><font size=\"%d\"><b><a id=\"trace_message%d\">%s</a></b></font></td></tr>\n",
                     size, i, kestahtml_escape(t->header().c_str()).c_str());
        std::fprintf(out, "\t<tr><td><font size=\"%d\">", size);
        std::fputs(messageHtml(t->message()).c_str(), out);
        std::fputs("</font></td></tr>\n", out);
        close(out);
    }
}

}  // namespace

int html_dumpresult_ipvoip_check(const stIPC_VOIP_Result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return 0;
    singleTables(out, size, *result, false);
    events(out, size, *result, false);
    return 0;
}

int html_dumpresult_ipvoip_client(const stIPC_VOIP_Result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return 0;
    const R& r = *result;
    title(out, g_strVoipMosR);
    open(out);
    headRow(out, size, g_strVoipUp, g_strVoipDn);
    for (int i = 0; i < kMosRRows; ++i) {
        const SRow row = mosRRow(i);
        dualRow(out, size, *row.label, r, row);
    }
    close(out);
    title(out, g_strVoipPackets);
    open(out);
    headRow(out, size, g_strVoipUp, g_strVoipDn);
    for (const SRow& row : kPacketRows)
        dualRow(out, size, *row.label, r, row);
    close(out);
    events(out, size, r, false);
    return 0;
}

int html_dumpresult_ipvoip_hadrel(const stIPC_VOIP_Result* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return 0;
    const R& r = *result;
    title(out, g_strVoipMosR);
    open(out);
    headRow(out, size, g_strVoipUp, g_strVoipLoop);
    dualRow(out, size, g_strVoipPesqAdvanced, r, mosRRow(0));
    dualRow(out, size, g_strVoipPesqSimple, r, mosRRow(1));
    close(out);
    events(out, size, r, true);
    return 0;
}

int html_dumpresult_ipvoip_ipphone(const stIPC_VOIP_PhoneResult* result, FILE* out, const char*, int size)
{
    if (!result || !out)
        return 0;
    singleTables(out, size, *result->result(0), true);
    trace(out, size, *result);
    return 0;
}
