// Base64 (RFC 4648 alphabet, "=" padding) for binary values kept in XML
// attributes. Both return the number of characters or bytes written, 0 when
// in or out is null or cap is negative, and always leave at least one byte
// of out unused; no terminating zero is written.
#pragma once

int base64_encode(const unsigned char* in, int len, unsigned char* out, int cap);
// Skips every character outside the alphabet ("=" and line breaks too).
int base64_decode(const unsigned char* in, int len, unsigned char* out, int cap);
