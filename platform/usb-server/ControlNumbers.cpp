#include "platform/usb-server/ControlNumbers.h"

#include <cstdio>

namespace usbsim {

bool parseNumber(const std::string& text, uint32_t max, uint32_t* out)
{
    if (text.empty())
        return false;
    uint64_t v = 0;
    size_t i = 0;
    unsigned base = 10;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return false;
        v = v * base + d;
        if (v > max)
            return false;
    }
    *out = static_cast<uint32_t>(v);
    return true;
}

bool parseBytes(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>* bytes, std::string* bad)
{
    for (size_t i = first; i < words.size(); ++i) {
        uint32_t v;
        if (!parseNumber(words[i], 0xFF, &v)) {
            *bad = words[i];
            return false;
        }
        bytes->push_back(static_cast<uint8_t>(v));
    }
    return true;
}

bool parseSample(const std::string& text, int16_t* out)
{
    uint32_t v;
    if (!text.empty() && text[0] == '-') {
        if (!parseNumber(text.substr(1), 32768, &v))
            return false;
        *out = static_cast<int16_t>(-static_cast<int32_t>(v));
        return true;
    }
    if (!parseNumber(text, 0xFFFF, &v))
        return false;
    *out = static_cast<int16_t>(static_cast<uint16_t>(v));
    return true;
}

bool parseSigned(const std::string& text, int32_t* out)
{
    uint32_t v;
    if (!text.empty() && text[0] == '-') {
        if (!parseNumber(text.substr(1), 0x80000000u, &v))
            return false;
        *out = static_cast<int32_t>(-static_cast<int64_t>(v));
        return true;
    }
    if (!parseNumber(text, 0x7FFFFFFF, &v))
        return false;
    *out = static_cast<int32_t>(v);
    return true;
}

std::string hexByte(uint32_t v)
{
    char b[8];
    std::snprintf(b, sizeof b, "0x%02X", v & 0xFF);
    return b;
}

std::string hex16(uint32_t v)
{
    char b[8];
    std::snprintf(b, sizeof b, "0x%04X", v & 0xFFFF);
    return b;
}

std::string joinBytes(const std::vector<uint8_t>& bytes)
{
    std::string s;
    for (size_t i = 0; i < bytes.size(); ++i)
        s += (i ? " " : "") + hexByte(bytes[i]);
    return s;
}

}  // namespace usbsim
