/*
 * Scales raw analysis numbers as doubles and prints them into a local buffer, which is returned as
 * a string.
 */
#include "store/features/IptvNumberText.h"

#include <cinttypes>
#include <cstdio>

std::string kesta_iptv_bandwidth_text(int64_t v)
{
    char text[64];
    // 1536 gives "1.500 kbps"; a negative value fails both tests and is printed as plain bps.
    if (v >= 1048576)
        std::snprintf(text, sizeof text, "%.3f Mbps", static_cast<double>(v) / 1048576.0);
    else if (v >= 1024)
        std::snprintf(text, sizeof text, "%.3f kbps", static_cast<double>(v) / 1024.0);
    else
        std::snprintf(text, sizeof text, "%" PRId64 " bps", v);
    return text;
}

std::string kesta_iptv_score_text(uint32_t value)
{
    char text[32];
    // 896 gives "3.50".
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value) / 256.0);
    return text;
}

std::string kesta_iptv_fraction_text(uint32_t value, int decimals)
{
    char text[32];
    // With three decimals 0x80000000 gives "0.500", and 0xFFFFFFFF rounds up to "1.000".
    std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value) / 4294967296.0);
    return text;
}

std::string kesta_iptv_db_text(uint32_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2fdB", static_cast<double>(value) / 256.0);
    return text;
}

std::string kesta_iptv_impaired_text(uint32_t word)
{
    // 0xC0000000 is -1073741824, whose magnitude prints as "0.250"; 0x80000000 prints as "-0.500".
    const int32_t s = static_cast<int32_t>(word);
    // Negation in 32 bits: 0x80000000 maps to itself.
    const int32_t magnitude = s < 0 ? static_cast<int32_t>(0u - word) : s;
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(magnitude) / 4294967296.0);
    return text;
}
