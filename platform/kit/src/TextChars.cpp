/*
 * Turns a byte string into characters that know their byte offsets. textBytes settles the length,
 * then decodeText walks the bytes, calling decodeChar at each position and advancing by the length
 * it returns. That length is at least 1 whatever the input, so the walk ends and the characters
 * cover the bytes without gaps.
 */
#include "platform/kit/src/TextChars.h"

#include <cstring>

namespace kit {

int textBytes(const char* text, int len)
{
    if (!text)
        return 0;
    if (len < 0)
        return static_cast<int>(std::strlen(text));
    const void* zero = std::memchr(text, 0, static_cast<size_t>(len));
    return zero ? static_cast<int>(static_cast<const char*>(zero) - text) : len;
}

CChar decodeChar(CCharset cs, const unsigned char* s, int avail)
{
    const unsigned b = s[0];
    if (cs == CCharset::Latin1 || b < 0x80)
        return CChar{0, 1, b};
    int need;
    uint32_t cp;
    unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (b >= 0xC2 && b <= 0xDF) {
        need = 1;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
        need = 2;
        cp = b & 0x0F;
        if (b == 0xE0)
            lo = 0xA0;  // overlong
        if (b == 0xED)
            hi = 0x9F;  // surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        need = 3;
        cp = b & 0x07;
        if (b == 0xF0)
            lo = 0x90;  // overlong
        if (b == 0xF4)
            hi = 0x8F;  // above U+10FFFF
    } else {
        return CChar{0, 1, kReplacementChar};
    }
    if (avail < need + 1)
        return CChar{0, 1, kReplacementChar};
    for (int i = 1; i <= need; ++i) {
        const unsigned c = s[i];
        const unsigned l = i == 1 ? lo : 0x80, h = i == 1 ? hi : 0xBF;
        // Only the lead byte is used up, and decoding resumes right after it: E2 82 41 gives two
        // replacement characters and then "A".
        if (c < l || c > h)
            return CChar{0, 1, kReplacementChar};
        // Each continuation byte adds six bits: E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
        cp = (cp << 6) | (c & 0x3F);
    }
    return CChar{0, need + 1, cp};
}

void decodeText(CCharset cs, const char* text, int bytes, std::vector<CChar>& out)
{
    out.clear();
    const auto* s = reinterpret_cast<const unsigned char*>(text);
    for (int pos = 0; pos < bytes;) {
        CChar c = decodeChar(cs, s + pos, bytes - pos);
        c.pos = pos;
        out.push_back(c);
        pos += c.len;
    }
}

}  // namespace kit
