#include "store/iptools/IpHttpTime.h"

#include <cstdio>

int timeToSting(time_t time, char* text)
{
    if (!text)
        return -1;
    struct tm t = {};
    if (!localtime_r(&time, &t)) {
        text[0] = '\0';
        return -1;
    }
    std::snprintf(text, KESTA_TIME_TEXT_SIZE, "%04d-%02d-%02d %02d:%02d:%02d", t.tm_year + 1900, t.tm_mon + 1,
                  t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return 0;
}

time_t stingToTime(const char* text)
{
    if (!text)
        return 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    std::sscanf(text, "%4d-%2d-%2d %2d:%2d:%2d", &year, &month, &day, &hour, &minute, &second);
    struct tm t = {};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    // The zone's rules say whether summer time applies on that day.
    t.tm_isdst = -1;
    return mktime(&t);
}
