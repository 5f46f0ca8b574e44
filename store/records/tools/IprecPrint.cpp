#include "store/records/tools/IprecPrint.h"

#include "store/iptools/KestaProfile_NetSetup.h"

#include <arpa/inet.h>

#include <cstring>
#include <string>

namespace {

// Reserved and feature bytes are long and say nothing to a reader.
constexpr uint32_t kBytesShown = 16;

std::string value(const record_field& f, const uint8_t* at)
{
    char text[INET6_ADDRSTRLEN + 8] = "";
    switch (f.kind) {
    case RECORD_INT32: return std::to_string(static_cast<int32_t>(record_get_le(at, 4)));
    case RECORD_INT64: return std::to_string(static_cast<int64_t>(record_get_le(at, 8)));
    case RECORD_UINT32:
    case RECORD_UINT64:
    case RECORD_UINT16:
    case RECORD_UINT8: return std::to_string(record_get_le(at, f.width));
    case RECORD_IPV4: return inet_ntop(AF_INET, at, text, sizeof text) ? text : "?";
    case RECORD_IPV6: return inet_ntop(AF_INET6, at, text, sizeof text) ? text : "?";
    case RECORD_TEXT: return "\"" + record_get_text(at, f.width) + "\"";
    case RECORD_WORDS:
    case RECORD_ELEMENTS:
    case RECORD_MAC:
    case RECORD_BYTES: break;
    }
    std::string hex;
    const uint32_t n = f.width < kBytesShown ? f.width : kBytesShown;
    for (uint32_t i = 0; i < n; ++i) {
        std::snprintf(text, sizeof text, i ? (f.kind == RECORD_MAC ? ":%02X" : " %02X") : "%02X", at[i]);
        hex += text;
    }
    return n < f.width ? hex + " ... (" + std::to_string(f.width) + " bytes)" : hex;
}

template <class Block>
void print(FILE* out, const char* name, const Block* b)
{
    if (!b)
        return;
    for (size_t i = 0; i < Block::fieldCount(); ++i) {
        const record_field& f = Block::fields()[i];
        const uint8_t* at = b->data() + f.offset;
        const bool secret = std::strcmp(f.name, "password") == 0;
        const std::string shown = secret ? (at[0] ? "\"********\"" : "\"\"") : value(f, at);
        std::fprintf(out, "%s.%s %s\n", name, f.name, shown.c_str());
    }
}

}  // namespace

void iprec_print(FILE* out, CKestaProfile_NetSetup* s)
{
    std::fprintf(out, "netmode %d\n", s->getNetMode());
    print(out, "portset", s->getPtr_PortSet());
    print(out, "pppoe", s->getPtr_PPPoE());
    print(out, "ipv4", s->getPtr_IPv4());
    print(out, "ipv6", s->getPtr_IPv6());
}
