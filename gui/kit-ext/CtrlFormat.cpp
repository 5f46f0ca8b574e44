// The check of the integer formats own controls print with: a caption, a
// text of the string table or a translation reaches printf only when it asks
// for exactly the numbers the control gives it.
#include "gui/kit-ext/OwnControls.h"

#include <cstring>

extern "C" int quorctrl_isintformat(const char* format, int count)
{
    if (!format)
        return 0;
    int conversions = 0;
    for (const char* p = format; *p; ++p) {
        if (*p != '%')
            continue;
        ++p;
        if (*p == '%')
            continue;
        while (*p && std::strchr("-+ #0", *p))
            ++p;
        // Nothing wider than the longest text a control shows.
        int width = 0;
        for (; *p >= '0' && *p <= '9'; ++p)
            if ((width = width * 10 + (*p - '0')) > 255)
                return 0;
        if (*p != 'd')
            return 0;
        ++conversions;
    }
    return conversions == count ? 1 : 0;
}
