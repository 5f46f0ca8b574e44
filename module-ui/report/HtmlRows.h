// The pieces every report section is made of: names tables, the section's
// anchor, heading and table, and one row writer per kind of engine parameter
// or result. Every text goes into the document escaped. Writers return 0 and
// ignore write errors (the caller finds them when it closes the file).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/measure/ResultDisplay.h"

class CBoolParameter;
class CEnumParameter;
class CFloatParameter;
class CUint8Parameter;
class CUint32Parameter;
class CBoolResult;
class CEnumResult;
class CFloatResult;
class CUint8ArrayResult;
class CUint16Result;
class CUint32Result;
class CUint64Result;

// Texts indexed by an enumeration's value; a value outside is written as its number.
struct SHtmlNames {
    const char* const* names;
    int count;
};

// The names table's text of a value, or the value's number in `number`
// (`size` bytes; 16 hold any).
const char* html_name(const SHtmlNames& table, int32_t value, char* number, size_t size);

// The section's id in `id` (64 bytes, zeroed here) from the parent's and the
// part, and its heading at level + 1 (`blank`: a blank before the closing
// tag); html_open_section adds the table's opening line.
void html_heading(FILE* stream, char* id, const char* parent, const char* part, const char* heading, unsigned int level,
                  bool blank = true);
void html_open_section(FILE* stream, char* id, const char* parent, const char* part, const char* heading,
                       unsigned int level, bool blank = true);
// "</table>", no line feed.
void html_close_section(FILE* stream);

int html_dump_enum(FILE* stream, const char* anchor, unsigned int level, CEnumParameter* param, const char* label,
                   const SHtmlNames& names, CBoolParameter* enable);
int html_dump_bool(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* param, const char* label,
                   CBoolParameter* enable);
int html_dump_float(FILE* stream, const char* anchor, unsigned int level, CFloatParameter* param, const char* label,
                    CBoolParameter* enable);
int html_dump_uint8(FILE* stream, const char* anchor, unsigned int level, CUint8Parameter* param, const char* label,
                    CBoolParameter* enable);
int html_dump_uint32(FILE* stream, const char* anchor, unsigned int level, CUint32Parameter* param, const char* label,
                     CBoolParameter* enable);
int html_dump_datetime(FILE* stream, const char* anchor, unsigned int level, CUint32Parameter* param, const char* label,
                       CBoolParameter* enable);
int html_dump_timeslot(FILE* stream, const char* anchor, unsigned int level, CUint32Parameter* param, const char* label,
                       CBoolParameter* enable);
int html_dump_dword(FILE* stream, const char* anchor, unsigned int level, CUint32Parameter* bits,
                    CUint8Parameter* length, const char* label, CBoolParameter* enable);

int html_dump_uint16_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                         const char* label, CUint16Result* result);
int html_dump_uint32_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                         const char* label, CUint32Result* result);
int html_dump_time_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable, const char* label,
                       CUint32Result* result);
int html_dump_uint8array_str_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                                 const char* label, CUint8ArrayResult* result);
int html_dump_float_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable, const char* label,
                        CFloatResult* result);
int html_dump_float_res_formatted(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                                  const char* label, CFloatResult* result, const char* format);
// A ratio in percent, with the decimals its page shows.
int html_dump_percent_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                          const char* label, CFloatResult* result, const char* format = kPercentFormat);
int html_dump_pass_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable, const char* label,
                       CBoolResult* result);
int html_dump_enum_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable, const char* label,
                       CEnumResult* result, const SHtmlNames& names);
// A count and its ratio, the ratio as the count-and-ratio rows show it.
int html_dump_uint64_float_res(FILE* stream, const char* anchor, unsigned int level, CBoolParameter* enable,
                               const char* label, CUint64Result* count, CFloatResult* rate);
