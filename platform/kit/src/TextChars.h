// Splitting a text into characters. UTF-8: a lead byte and its continuation
// bytes; an invalid lead byte, a stray continuation byte, an overlong form, a
// surrogate or a sequence cut short counts as one one-byte character U+FFFD.
// ISO 8859-1: one byte, one character.
#pragma once

#include <cstdint>
#include <vector>

namespace kit {

enum class CCharset { Utf8, Latin1 };

struct CChar {
    int pos;  // byte offset
    int len;  // bytes
    uint32_t cp;
};

constexpr uint32_t kReplacementChar = 0xFFFD;

// Bytes of the text: len < 0 up to the zero, else len bytes or up to a zero
// byte among them. A null text has none.
int textBytes(const char* text, int len);
// The character at text[0..avail), avail > 0.
CChar decodeChar(CCharset cs, const unsigned char* text, int avail);
void decodeText(CCharset cs, const char* text, int bytes, std::vector<CChar>& out);

}  // namespace kit
