/*
 * Puts the status words of a service detection into one caption: the first word set among 0, 1 and
 * 2 decides, and longer text is cut to the buffer.
 */
#include "platform-ui/bluetooth/KestaResultOBJ_BTHSrvDetect.h"

#include "store/strtable/QuorStrTable.h"

#include <cstdio>

int CKestaResultOBJ_BTHSrvDetect::fillOverallStatusCaption(char* text, size_t size)
{
    if (!text)
        return 0;
    const char* caption = "";
    if (m_bValid)
        caption = statusWord(0)   ? g_strBTHInProgress
                  : statusWord(1) ? g_strBTHFailed
                  : statusWord(2) ? g_strBTHAborted
                                  : g_strBTHAccomplished;
    std::snprintf(text, size, "%s", caption);
    return 0;
}
