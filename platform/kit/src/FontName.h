// Font names "type-family-style-width-height-charset"; the charset may hold
// dashes itself ("UTF-8", "ISO8859-1").
#pragma once

#include <string>

namespace kit {

struct CFontName {
    std::string type, family, style, charset;
    int width = -1;
    int height = -1;
    bool bold() const { return !style.empty() && (style[0] == 'b' || style[0] == 'B'); }
};

// False unless all six fields are there and width and height are numbers.
bool parseFontName(const char* name, CFontName& out);
// Field 4 or 5 as a number, -1 when missing or not a number.
int fontNameNumber(const char* name, int field);
bool sameText(const std::string& a, const std::string& b);  // ASCII, any case

}  // namespace kit
