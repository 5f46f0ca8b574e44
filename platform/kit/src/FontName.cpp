/*
 * Splits dash-separated font names into fields and reads the pixel sizes from them. parseFontName
 * demands a complete name, while the C functions at the end go through fontNameNumber, which
 * accepts a name that stops after the wanted field. Both use -1 for a number that is missing or
 * malformed.
 */
#include "platform/kit/src/FontName.h"

#include "kit/font.h"

#include <cctype>
#include <vector>

namespace kit {

namespace {

// The five leading fields and the rest; false when there are fewer.
bool splitName(const char* name, std::vector<std::string>& f)
{
    f.clear();
    if (!name)
        return false;
    std::string cur;
    for (const char* p = name; *p; ++p) {
        // After five fields dashes are ordinary characters, so "ttf-sans-rrncnn-5-15-UTF-8" ends
        // with the field "UTF-8".
        if (*p == '-' && f.size() < 5) {
            f.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    f.push_back(cur);
    return f.size() == 6;
}

int toNumber(const std::string& s)
{
    // Six digits give at most 999999, so the sum below cannot overflow an int.
    if (s.empty() || s.size() > 6)
        return -1;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

}  // namespace

bool sameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

bool parseFontName(const char* name, CFontName& out)
{
    std::vector<std::string> f;
    if (!splitName(name, f))
        return false;
    // With six fields present, out is filled even when the checks below return false.
    out.type = f[0];
    out.family = f[1];
    out.style = f[2];
    out.width = toNumber(f[3]);
    out.height = toNumber(f[4]);
    out.charset = f[5];
    return out.width >= 0 && out.height >= 0 && !out.charset.empty();
}

int fontNameNumber(const char* name, int field)
{
    std::vector<std::string> f;
    splitName(name, f);
    // A null name leaves no fields and yields -1. For "a-b-c-8" field 4 gives 8 and field 5 gives
    // -1.
    if (field < 1 || static_cast<size_t>(field) > f.size() || field > 5)
        return -1;
    return toNumber(f[static_cast<size_t>(field) - 1]);
}

}  // namespace kit

extern "C" int fontGetWidthFromName(const char* name)
{
    return kit::fontNameNumber(name, 4);
}
extern "C" int fontGetHeightFromName(const char* name)
{
    return kit::fontNameNumber(name, 5);
}
