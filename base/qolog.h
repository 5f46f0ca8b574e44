// Levelled log call, per-area levels and the log's process-wide state.
#pragma once

#include <cstddef>
#include <cstdint>

// Level numbers: 0 "err", 1 "wrn", 2 "inf", 3..7 "dbg0".."dbg4".
extern int32_t __quor_log_level;  // lines above it are dropped; -1 silences all
// The location of the line being written, per thread: two threads logging
// at once each write their own location.
extern thread_local const char* __quor_log_file;
extern thread_local const char* __quor_log_func;
extern thread_local int32_t __quor_log_line;
extern int32_t __quor_use_syslog;   // non-zero: lines go to syslog
extern int32_t quorlog_with_clock;  // non-zero: lines carry the clock stamp
extern const char* const __quor_log_prefix[8];

// Writes one line from the location globals and the formatted text.
void __quorlog_internal(int32_t level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Builds the line __quorlog_internal writes, with the given clock stamp
// (low 24 bits used). Returns its length; the line always ends in "\n".
size_t quorlog_format_line(char* out, size_t size, int32_t level, uint32_t stamp, const char* message);

// Level of an exact level name, -1 for null or unknown names.
int32_t quorlog_str2level(const char* name);
void quorlog_set_level(const char* name);

// Opens syslog when use_syslog is non-zero and reads the environment
// variable quorlog_with_clock. ident must outlive the open log.
void qocfg_open(int use_syslog, const char* ident);
void qocfg_close();

// Bytes the global operator new takes from the heap for a request of size:
// rounded up to even (a zero request takes 2); 0 when that does not fit.
size_t qo_new_size(size_t size);

// Base name of a source path, so lines do not depend on the build folder.
constexpr const char* qo_src_basename(const char* path)
{
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/')
            base = p + 1;
    return base;
}

// quorlog(level, format, ...): writes the line when 0 <= level <= the global
// level. Areas pass their own *_DBGLEVEL variable as the level.
#define quorlog(level, ...) quorlog_as(qo_src_basename(__FILE__), level, __VA_ARGS__)

// quorlog_as(source, level, format, ...): the same, under a source name of the
// caller's choosing instead of the file's (a constant expression).
#define quorlog_as(source, level, ...)                             \
    do {                                                           \
        const int32_t qo_log_lvl_ = (level);                       \
        if (qo_log_lvl_ >= 0 && qo_log_lvl_ <= __quor_log_level) { \
            static constexpr const char* qo_log_src_ = (source);   \
            __quor_log_file = qo_log_src_;                         \
            __quor_log_func = __func__;                            \
            __quor_log_line = __LINE__;                            \
            __quorlog_internal(qo_log_lvl_, __VA_ARGS__);          \
        }                                                          \
    } while (0)
