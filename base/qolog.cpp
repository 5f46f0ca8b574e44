#include "base/qolog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <syslog.h>

int32_t __quor_log_level = 0;
thread_local const char* __quor_log_file = nullptr;
thread_local const char* __quor_log_func = nullptr;
thread_local int32_t __quor_log_line = -1;
int32_t __quor_use_syslog = 0;
int32_t quorlog_with_clock = 0;
const char* const __quor_log_prefix[8] = {"err", "wrn", "inf", "dbg0", "dbg1", "dbg2", "dbg3", "dbg4"};

namespace {

constexpr size_t kMessageSize = 256;
constexpr size_t kLineSize = 1024;

int32_t clampLevel(int32_t level)
{
    if (level < 0)
        return 0;
    if (level > 7)
        return 7;
    return level;
}

}  // namespace

size_t quorlog_format_line(char* out, size_t size, int32_t level, uint32_t stamp, const char* message)
{
    if (!out || size < 2)
        return 0;
    const char* name = __quor_log_prefix[clampLevel(level)];
    const char* file = __quor_log_file ? __quor_log_file : "";
    const char* func = __quor_log_func ? __quor_log_func : "";
    const char* text = message ? message : "";
    int n;
    if (quorlog_with_clock)
        n = std::snprintf(out, size, "%s(%s:%.4d %s)%.6x %s\n", name, file, __quor_log_line, func,
                          static_cast<unsigned>(stamp & 0xFFFFFFu), text);
    else
        n = std::snprintf(out, size, "%s(%s:%.4d %s) %s\n", name, file, __quor_log_line, func, text);
    if (n < 0) {
        out[0] = '\n';
        out[1] = '\0';
        return 1;
    }
    if (static_cast<size_t>(n) >= size) {
        // An overlong location still ends the line.
        out[size - 2] = '\n';
        return size - 1;
    }
    return static_cast<size_t>(n);
}

void __quorlog_internal(int32_t level, const char* format, ...)
{
    const uint32_t stamp = static_cast<uint32_t>(std::clock()) & 0xFFFFFFu;

    char message[kMessageSize];
    message[0] = '\0';
    if (format) {
        va_list ap;
        va_start(ap, format);
        std::vsnprintf(message, sizeof message, format, ap);
        va_end(ap);
    }

    char line[kLineSize];
    const size_t len = quorlog_format_line(line, sizeof line, level, stamp, message);
    if (__quor_use_syslog)
        syslog(LOG_INFO, "%s", line);
    else
        std::fwrite(line, 1, len, stderr);
}

int32_t quorlog_str2level(const char* name)
{
    if (!name)
        return -1;
    for (int32_t i = 0; i < 8; ++i)
        if (std::strcmp(name, __quor_log_prefix[i]) == 0)
            return i;
    return -1;
}

void quorlog_set_level(const char* name)
{
    __quor_log_level = quorlog_str2level(name);
}

void qocfg_open(int use_syslog, const char* ident)
{
    if (use_syslog) {
        __quor_use_syslog = 1;
        if (ident)
            openlog(ident, 0, LOG_USER);
        else
            openlog("", LOG_PID, LOG_USER);
    }
    const char* clock = std::getenv("quorlog_with_clock");
    if (clock && *clock)
        quorlog_with_clock = static_cast<int32_t>(std::strtol(clock, nullptr, 10));
}

void qocfg_close()
{
    if (__quor_use_syslog) {
        __quor_use_syslog = 0;
        closelog();
    }
}
