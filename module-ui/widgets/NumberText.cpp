#include "module-ui/widgets/NumberText.h"

#include "base/qohex.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

char* bitsToText(char* out, uint64_t value, int width, int n, size_t size)
{
    if (!size)
        return out;
    if (n < 0)
        n = 0;
    // A cut text keeps its first digits.
    const int shown = static_cast<size_t>(n) < size ? n : static_cast<int>(size - 1);
    for (int i = 0; i < shown; ++i) {
        const int bit = n - 1 - i;
        out[i] = bit < width && ((value >> bit) & 1u) ? '1' : '0';
    }
    out[shown] = '\0';
    return out;
}

}  // namespace

int parseUnsignedText(const char* text, int base, uint32_t widest, uint32_t* value)
{
    if (!text || !*text || !value || (base != 2 && base != 10 && base != 16))
        return -1;
    uint64_t v = 0;
    for (const char* p = text; *p; ++p) {
        const int d = qo_hex_digit(*p);
        if (d < 0 || d >= base)
            return -1;
        v = v * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
        if (v > widest)
            return -1;  // also stops before the 64 bits could overflow
    }
    *value = static_cast<uint32_t>(v);
    return 0;
}

int parseFloatText(const char* text, float* value)
{
    if (!text || !*text || !value)
        return -1;
    const char c = *text;
    // strtof would skip leading blanks; a typed value starts with its number.
    if (!(c == '-' || c == '+' || c == '.' || (c >= '0' && c <= '9')))
        return -1;
    char* end = nullptr;
    errno = 0;
    const float f = std::strtof(text, &end);
    if (end == text || *end != '\0' || !std::isfinite(f))
        return -1;
    *value = f;
    return 0;
}

char* uint8ToBstr(char* out, uint8_t value, int n, size_t size)
{
    return bitsToText(out, value, 8, n, size);
}

char* uint32ToBstr(char* out, uint32_t value, int n, size_t size)
{
    return bitsToText(out, value, 32, n, size);
}
