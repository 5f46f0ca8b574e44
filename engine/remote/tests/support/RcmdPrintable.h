// A remote line as a test name shows it: control and non-ASCII bytes as \xNN.
#pragma once

#include <cstdio>
#include <string>

inline std::string RcmdPrintable(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        } else {
            out += *p;
        }
    }
    return out;
}
