// A page's texts for the frame (getTopText, getTopNavigationText).
#pragma once

#include <cstddef>
#include <cstdio>

// Writes the text into the caller's slot, cut to its size; 1, the answer of
// the frame's text calls.
inline int putPageText(char* buf, size_t size, const char* text)
{
    if (buf && size > 0)
        std::snprintf(buf, size, "%s", text);
    return 1;
}
