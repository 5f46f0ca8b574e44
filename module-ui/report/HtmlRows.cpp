#include "module-ui/report/HtmlRows.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "store/KestaHtml.h"
#include "store/strtable/QuorStrTable.h"

#include <cmath>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// A parameter row is written while the parameter exists, is valid and its
// enable (if any) reads on.
bool shows(const CParameter* param, const CBoolParameter* enable)
{
    return param && param->IsValid(0) && (!enable || enable->Read(0));
}

bool enabled(const CBoolParameter* enable)
{
    return !enable || enable->Read(0);
}

void row(FILE* stream, const char* label, const char* value)
{
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>%s</td> </tr>\n", kestahtml_escape(label).c_str(),
                 kestahtml_escape(value).c_str());
}

void rowStart(FILE* stream, const char* label)
{
    std::fprintf(stream, "\t<tr> <td>%s</td>", kestahtml_escape(label).c_str());
}

void rowEnd(FILE* stream)
{
    std::fputs("</tr>\n", stream);
}

void star(FILE* stream, const char* label)
{
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>*</td> </tr>\n", kestahtml_escape(label).c_str());
}

void countRow(FILE* stream, const char* label, unsigned long value)
{
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>%lu</td> </tr>\n", kestahtml_escape(label).c_str(), value);
}

// A count row of a 16- or 32-bit result: "*" while invalid, none while off.
template <class TResult>
int countResult(FILE* stream, const CBoolParameter* enable, const char* label, TResult* result)
{
    if (!result || !enabled(enable))
        return 0;
    if (result->IsValid(0))
        countRow(stream, label, result->Read(0));
    else
        star(stream, label);
    return 0;
}

// A float cell as the pages write it: "*" while invalid, "NA" while not a
// number, else formatted and followed by its unit.
void floatCell(FILE* stream, const CFloatResult* result, const char* format, double scale = 1.0,
               const char* suffix = "")
{
    char text[64];
    FormatFloatResult(text, sizeof text, *result, 0, format, scale);
    if (result->IsValid(0) && !result->IsNaN(0))
        std::fprintf(stream, "<td>%s%s</td> ", text, suffix);
    else
        std::fprintf(stream, "<td>%s</td>", text);
}

}  // namespace

const char* html_name(const SHtmlNames& table, int32_t value, char* number, size_t size)
{
    if (value >= 0 && value < table.count && table.names[value])
        return table.names[value];
    std::snprintf(number, size, "%d", static_cast<int>(value));
    return number;
}

void html_heading(FILE* stream, char* id, const char* parent, const char* part, const char* heading, unsigned int level,
                  bool blank)
{
    std::memset(id, 0, KESTAHTML_ANCHOR_SIZE);
    if (parent)
        compose_html_anchorid(id, parent);
    compose_html_anchorid(id, part);
    std::fprintf(stream, blank ? "<h%u> <a id=\"%s\">%s</a> </h%u>\n" : "<h%u> <a id=\"%s\">%s</a></h%u>\n", level + 1,
                 kestahtml_escape(id).c_str(), kestahtml_escape(heading).c_str(), level + 1);
}

void html_open_section(FILE* stream, char* id, const char* parent, const char* part, const char* heading,
                       unsigned int level, bool blank)
{
    html_heading(stream, id, parent, part, heading, level, blank);
    std::fputs("<table border=\"1\">\n", stream);
}

void html_close_section(FILE* stream)
{
    std::fputs("</table>", stream);
}

int html_dump_enum(FILE* stream, const char*, unsigned int, CEnumParameter* param, const char* label,
                   const SHtmlNames& names, CBoolParameter* enable)
{
    if (shows(param, enable)) {
        char number[16];
        row(stream, label, html_name(names, param->Read(0), number, sizeof number));
    }
    return 0;
}

int html_dump_bool(FILE* stream, const char*, unsigned int, CBoolParameter* param, const char* label,
                   CBoolParameter* enable)
{
    if (shows(param, enable))
        row(stream, label, param->Read(0) ? "ON" : "OFF");
    return 0;
}

int html_dump_float(FILE* stream, const char*, unsigned int, CFloatParameter* param, const char* label,
                    CBoolParameter* enable)
{
    if (shows(param, enable))
        std::fprintf(stream, "\t<tr> <td>%s</td> <td>%04.2f</td> </tr>\n", kestahtml_escape(label).c_str(),
                     static_cast<double>(param->Read(0)));
    return 0;
}

int html_dump_uint8(FILE* stream, const char*, unsigned int, CUint8Parameter* param, const char* label,
                    CBoolParameter* enable)
{
    if (shows(param, enable))
        countRow(stream, label, param->Read(0));
    return 0;
}

int html_dump_uint32(FILE* stream, const char*, unsigned int, CUint32Parameter* param, const char* label,
                     CBoolParameter* enable)
{
    if (shows(param, enable))
        countRow(stream, label, param->Read(0));
    return 0;
}

int html_dump_datetime(FILE* stream, const char*, unsigned int, CUint32Parameter* param, const char* label,
                       CBoolParameter* enable)
{
    if (!shows(param, enable))
        return 0;
    const time_t t = static_cast<time_t>(param->Read(0));
    struct tm parts;
    std::memset(&parts, 0, sizeof parts);
    localtime_r(&t, &parts);
    char text[64] = "";
    asctime_r(&parts, text);
    row(stream, label, text);
    return 0;
}

int html_dump_timeslot(FILE* stream, const char*, unsigned int, CUint32Parameter* param, const char* label,
                       CBoolParameter* enable)
{
    if (!shows(param, enable))
        return 0;
    const uint32_t bits = param->Read(0);
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>", kestahtml_escape(label).c_str());
    bool first = true;
    for (int bit = 0; bit < 32; ++bit) {
        if (bits & (1u << bit)) {
            std::fprintf(stream, first ? "%d" : ",%d", bit);
            first = false;
        }
    }
    std::fputs("</td> </tr>\n", stream);
    return 0;
}

int html_dump_dword(FILE* stream, const char*, unsigned int, CUint32Parameter* bits, CUint8Parameter* length,
                    const char* label, CBoolParameter* enable)
{
    if (!shows(bits, enable) || !length)
        return 0;
    const uint32_t value = bits->Read(0);
    const unsigned n = length->Read(0) > 32 ? 32 : length->Read(0);
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>", kestahtml_escape(label).c_str());
    for (unsigned i = n; i-- > 0;)
        std::fputc(value & (1u << i) ? '1' : '0', stream);
    std::fputs("</td> </tr>\n", stream);
    return 0;
}

int html_dump_uint16_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                         CUint16Result* result)
{
    return countResult(stream, enable, label, result);
}

int html_dump_uint32_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                         CUint32Result* result)
{
    return countResult(stream, enable, label, result);
}

int html_dump_time_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                       CUint32Result* result)
{
    if (!result || !enabled(enable))
        return 0;
    if (!result->IsValid(0)) {
        star(stream, label);
        return 0;
    }
    const unsigned long s = result->Read(0);
    std::fprintf(stream, "\t<tr> <td>%s</td> <td>%lu days %lu hours %lu mins %lu secs</td> </tr>\n",
                 kestahtml_escape(label).c_str(), s / 86400, s / 3600 % 24, s / 60 % 60, s % 60);
    return 0;
}

int html_dump_uint8array_str_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                                 CUint8ArrayResult* result)
{
    if (!result || !enabled(enable))
        return 0;
    if (!result->IsValid(0)) {
        star(stream, label);
        return 0;
    }
    // Bytes from the plugged module: up to the first zero, control bytes shown as "?".
    std::string text;
    const uint32_t size = result->getSize(0);
    for (uint32_t i = 0; i < size; ++i) {
        const uint8_t c = result->Read(i, 0);
        if (c == 0)
            break;
        text += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
    }
    row(stream, label, text.c_str());
    return 0;
}

int html_dump_float_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                        CFloatResult* result)
{
    if (!result || !enabled(enable))
        return 0;
    rowStart(stream, label);
    floatCell(stream, result, "%04.2f");
    rowEnd(stream);
    return 0;
}

int html_dump_float_res_formatted(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                                  CFloatResult* result, const char* format)
{
    if (!result || !enabled(enable))
        return 0;
    rowStart(stream, label);
    floatCell(stream, result, format);
    rowEnd(stream);
    return 0;
}

int html_dump_percent_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                          CFloatResult* result, const char* format)
{
    if (!result || !enabled(enable))
        return 0;
    rowStart(stream, label);
    floatCell(stream, result, format, 100.0, " %");
    rowEnd(stream);
    return 0;
}

int html_dump_pass_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                       CBoolResult* result)
{
    if (!result || !enabled(enable))
        return 0;
    rowStart(stream, label);
    if (result->IsValid(0))
        std::fprintf(stream, "<td>%s</td> ", kestahtml_escape(result->Read(0) ? g_pPassStr : g_pFailStr).c_str());
    else
        std::fputs("<td>*</td>", stream);
    rowEnd(stream);
    return 0;
}

int html_dump_enum_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                       CEnumResult* result, const SHtmlNames& names)
{
    if (!result || !enabled(enable))
        return 0;
    rowStart(stream, label);
    if (result->IsValid(0)) {
        char number[16];
        std::fprintf(stream, "<td>%s</td> ",
                     kestahtml_escape(html_name(names, result->Read(0), number, sizeof number)).c_str());
    } else {
        std::fputs("<td>*</td>", stream);
    }
    rowEnd(stream);
    return 0;
}

int html_dump_uint64_float_res(FILE* stream, const char*, unsigned int, CBoolParameter* enable, const char* label,
                               CUint64Result* count, CFloatResult* rate)
{
    if (!count || !rate || !enabled(enable))
        return 0;
    rowStart(stream, label);
    if (count->IsValid(0))
        std::fprintf(stream, "<td>%llu</td> ", static_cast<unsigned long long>(count->Read(0)));
    else
        std::fputs("<td>*</td>", stream);
    floatCell(stream, rate, kCountRatioFormat);
    rowEnd(stream);
    return 0;
}
