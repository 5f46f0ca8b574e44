/*
 * Turns a report's payload into printable lines, choosing the layout by report type. Blocks with a
 * field table go through one template that walks the table; the about block and the global status
 * have hand-written layouts with fixed offsets, and the status reuses the template for the power
 * block inside it. Those decoders compare the size with their layout before reading, and answer a
 * short payload with a single "short" line. Types without a layout are shown as plain 32-bit
 * words.
 */
#include "client/tools/ProbeReport.h"

#include "client/IpcRecords.h"
#include "store/KestaUnitOptions.h"
#include "store/StoreWire.h"
#include "store/iptools/IpBlocks.h"

#include <arpa/inet.h>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

using Lines = std::vector<std::string>;

// The length stops at the first NUL or at the field's end, so a field filled to its last byte
// without a terminator is not read past.
std::string text(const char* field, size_t size)
{
    return "\"" + std::string(field, strnlen(field, size)) + "\"";
}

std::string bytes(const uint8_t* field, size_t size)
{
    char out[INET6_ADDRSTRLEN] = "";
    if (size == 4 && inet_ntop(AF_INET, field, out, sizeof out))
        return out;
    if (size == 16 && inet_ntop(AF_INET6, field, out, sizeof out))
        return out;
    std::string hex;
    for (size_t i = 0; i < size; ++i) {
        // Two digits and the terminating NUL.
        char b[3];
        std::snprintf(b, sizeof b, "%02x", field[i]);
        hex += b;
    }
    return hex;
}

std::string words(const int32_t* field, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += (i ? " " : "") + std::to_string(field[i]);
    return out;
}

// A record by its field table, each field a line.
template <class Block>
bool describeBlock(const unsigned char* p, int size, Lines* out)
{
    // Guards the field reads below. A payload longer than the block is accepted, and its extra
    // bytes are not shown.
    if (size < static_cast<int>(Block::kSize)) {
        out->push_back("short: " + std::to_string(size) + " of " + std::to_string(Block::kSize) + " bytes");
        return true;
    }
    for (size_t i = 0; i < Block::fieldCount(); ++i) {
        const record_field& f = Block::fields()[i];
        const unsigned char* at = p + f.offset;
        std::string value;
        switch (f.kind) {
        // The cast restores the sign: the bytes ff ff ff ff print as -1 and not as 4294967295.
        case RECORD_INT32: value = std::to_string(static_cast<int32_t>(record_get_le(at, 4))); break;
        case RECORD_UINT32:
        case RECORD_UINT64: value = std::to_string(record_get_le(at, f.width)); break;
        case RECORD_TEXT: value = "\"" + record_get_text(at, f.width) + "\""; break;
        case RECORD_WORDS:
            // The width is in bytes, so a field of 12 gives three words at offsets 0, 4 and 8.
            for (uint32_t k = 0; k < f.width / 4; ++k)
                value += (k ? " " : "") + std::to_string(static_cast<int32_t>(record_get_le(at + 4 * k, 4)));
            break;
        default: value = bytes(at, f.width); break;
        }
        out->push_back(std::string(f.name) + " " + value);
    }
    return true;
}

void describeAbout(const unsigned char* p, int size, Lines* out)
{
    if (size < KESTA_ABOUT_SIZE) {
        out->push_back("short: " + std::to_string(size) + " of 1024 bytes");
        return;
    }
    const struct {
        const char* name;
        int offset;
        int size;
    } texts[] = {{"vendor", KESTA_ABOUT_VENDOR, 64},
                 {"support-url", KESTA_ABOUT_SUPPORT_URL, 128},
                 {"support-line", KESTA_ABOUT_SUPPORT_LINE, 64},
                 {"software-version", KESTA_ABOUT_SW_VERSION, 64},
                 {"rootfs-version", KESTA_ABOUT_ROOTFS_VERSION, 64},
                 {"serial", KESTA_ABOUT_SERIAL, 64},
                 {"board-version", KESTA_ABOUT_BOARD_VERSION, 64}};
    for (const auto& t : texts)
        out->push_back(std::string(t.name) + " " + text(reinterpret_cast<const char*>(p + t.offset), t.size));
    // The build date is a 32-bit count of seconds, shown in the local time zone of the machine the
    // probe runs on.
    const time_t built = qostore_get32(p + KESTA_ABOUT_BUILD_DATE);
    char date[32] = "";
    tm local{};
    if (localtime_r(&built, &local))
        std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S", &local);
    out->push_back(std::string("build-date ") + date);
    const unsigned char* m = p + KESTA_ABOUT_MAC;
    char mac[32];
    std::snprintf(mac, sizeof mac, "%02X-%02X-%02X-%02X-%02X-%02X", m[0], m[1], m[2], m[3], m[4], m[5]);
    out->push_back(std::string("mac ") + mac);
}

void describeStatus(const unsigned char* p, int size, Lines* out)
{
    // Covers the reads below: seconds at 0, eleven clock words from 8 up to 52, the power block at
    // 52 and 24 chassis words from 88 up to 184.
    if (size < 216) {
        out->push_back("short: " + std::to_string(size) + " of 216 bytes");
        return;
    }
    int32_t clock[11];
    for (int i = 0; i < 11; ++i)
        clock[i] = qostore_get32(p + 8 + 4 * i);
    char when[64];
    // The words follow the order of struct tm, seconds first, with years counted from 1900 and
    // months from 0: year 125 and month 0 print as 2025-01.
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", clock[5] + 1900, clock[4] + 1, clock[3], clock[2],
                  clock[1], clock[0]);
    out->push_back("seconds " + std::to_string(qostore_get32(p)));
    out->push_back(std::string("clock ") + when);
    // Collected apart from the output so that each line can get its "power " prefix.
    Lines powerLines;
    describeBlock<stIPC_powerstat_status>(p + 52, stIPC_powerstat_status::kSize, &powerLines);
    for (const std::string& l : powerLines)
        out->push_back("power " + l);
    int32_t chassis[24];
    for (int i = 0; i < 24; ++i)
        chassis[i] = qostore_get32(p + 88 + 4 * i);
    out->push_back("chassis " + words(chassis, 24));
}

}  // namespace

std::vector<std::string> describeReport(int type, const unsigned char* payload, int size)
{
    Lines out;
    switch (type) {
    case 20000: describeStatus(payload, size, &out); break;
    case 20003: describeBlock<stIPC_powerstat_status>(payload, size, &out); break;
    case 20009: describeAbout(payload, size, &out); break;
    case 20103: describeBlock<stIPC_ETHPORT_status>(payload, size, &out); break;
    case 20104: describeBlock<stIPC_PPPoE_result>(payload, size, &out); break;
    case 20105: describeBlock<stIPC_DialUp_result>(payload, size, &out); break;
    case 20106: describeBlock<stIPC_IPV4_result>(payload, size, &out); break;
    case 20107: describeBlock<stIPC_IPV4_conflict>(payload, size, &out); break;
    case 20108: describeBlock<stIPC_IPV6_result>(payload, size, &out); break;
    case 20112: describeBlock<stIPC_PING_result>(payload, size, &out); break;
    default:
        // Whole words only: 10 bytes give word0 and word1, and the last two bytes are left out. An
        // empty payload gives no lines.
        for (int at = 0; at + 4 <= size; at += 4)
            out.push_back("word" + std::to_string(at / 4) + " " + std::to_string(qostore_get32(payload + at)));
        break;
    }
    return out;
}
