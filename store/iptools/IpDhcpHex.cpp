// The hex form of DHCP option bytes.
#include "base/qohex.h"
#include "store/iptools/IpSetupXml.h"

#include <cstdio>

namespace {

// The width of an option field of the IPv4 block.
constexpr int kOptionSize = 64;

}  // namespace

int _ipv4setup_dhcpopt_bin2hext(int length, const unsigned char* bytes, char* text)
{
    if (!text)
        return -1;
    text[0] = '\0';
    if (!bytes || length <= 0)
        return 0;
    // The cut bounds the output: 64 bytes need 2 + 63 x 3 characters and a terminator, so text
    // must hold 192 bytes.
    if (length > kOptionSize)
        length = kOptionSize;
    char* at = text;
    // The dash precedes every byte but the first: 1 and 171 give "01-AB".
    for (int i = 0; i < length; ++i)
        at += std::sprintf(at, i ? "-%.2X" : "%.2X", bytes[i]);
    return 0;
}

int _ipv4setup_dhcpopt_hext2bin(const char* text, int* length, unsigned char* bytes)
{
    if (!length || !bytes)
        return -1;
    *length = 0;
    if (!text)
        return 0;
    const char* at = text;
    while (*length < kOptionSize) {
        const int high = qo_hex_digit(at[0]);
        // A lone last digit is dropped: "0A-F" gives the single byte 0A.
        const int low = high < 0 ? -1 : qo_hex_digit(at[1]);
        if (low < 0)
            break;
        bytes[(*length)++] = static_cast<unsigned char>(high << 4 | low);
        at += 2;
        // The dash is optional, so "01AB" reads like "01-AB". Any other character ends the scan,
        // with the bytes so far kept and 0 returned.
        if (*at == '-')
            ++at;
    }
    return 0;
}
