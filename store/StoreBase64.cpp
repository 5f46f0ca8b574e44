#include "store/StoreBase64.h"

#include <array>

namespace {

constexpr char cb64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Decoding table from '+' to 'z': the value of a character plus one, 0 for
// characters outside the alphabet.
constexpr char kFirst = '+';
constexpr char kLast = 'z';
constexpr std::array<unsigned char, kLast - kFirst + 1> makeDecodeTable()
{
    std::array<unsigned char, kLast - kFirst + 1> t{};
    for (int i = 0; i < 64; ++i)
        t[static_cast<unsigned char>(cb64[i]) - kFirst] = static_cast<unsigned char>(i + 1);
    return t;
}
constexpr auto cd64 = makeDecodeTable();

// Value of c in the alphabet, -1 outside it.
int decodeValue(unsigned char c)
{
    if (c < kFirst || c > kLast)
        return -1;
    return cd64[c - kFirst] - 1;
}

// Three bytes (n of them real) into four characters.
void base64_encodeblock(const unsigned char in[3], unsigned char out[4], int n)
{
    out[0] = cb64[in[0] >> 2];
    out[1] = cb64[((in[0] & 0x03) << 4) | (in[1] >> 4)];
    out[2] = n > 1 ? cb64[((in[1] & 0x0F) << 2) | (in[2] >> 6)] : '=';
    out[3] = n > 2 ? cb64[in[2] & 0x3F] : '=';
}

// Four 6-bit values into three bytes.
void base64_decodeblock(const unsigned char in[4], unsigned char out[3])
{
    out[0] = static_cast<unsigned char>((in[0] << 2) | (in[1] >> 4));
    out[1] = static_cast<unsigned char>((in[1] << 4) | (in[2] >> 2));
    out[2] = static_cast<unsigned char>((in[2] << 6) | in[3]);
}

}  // namespace

int base64_encode(const unsigned char* in, int len, unsigned char* out, int cap)
{
    if (!in || !out || cap < 0)
        return 0;
    int written = 0;
    for (int i = 0; i < len; i += 3) {
        if (written + 4 >= cap)
            break;
        const int n = len - i < 3 ? len - i : 3;
        unsigned char group[3] = {};
        for (int k = 0; k < n; ++k)
            group[k] = in[i + k];
        base64_encodeblock(group, out + written, n);
        written += 4;
    }
    return written;
}

int base64_decode(const unsigned char* in, int len, unsigned char* out, int cap)
{
    if (!in || !out || cap < 0)
        return 0;
    int written = 0;
    int i = 0;
    while (i < len) {
        unsigned char group[4] = {};
        int n = 0;
        while (n < 4 && i < len) {
            const int v = decodeValue(in[i++]);
            if (v >= 0)
                group[n++] = static_cast<unsigned char>(v);
        }
        if (n < 2)
            break;
        if (written + n - 1 >= cap)
            break;
        unsigned char bytes[3];
        base64_decodeblock(group, bytes);
        for (int k = 0; k < n - 1; ++k)
            out[written++] = bytes[k];
    }
    return written;
}
