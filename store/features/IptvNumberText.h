// The number forms of the IPTV analysis values, shared by the stored
// analysis result and the Analysis tab's views.
#pragma once

#include <cstdint>
#include <string>

// Bit/s: "%d bps" below 1024, "%.3f kbps" below 1048576, else "%.3f Mbps".
std::string kesta_iptv_bandwidth_text(int64_t bitsPerSecond);
// A score in 1/256 units, "%.2f".
std::string kesta_iptv_score_text(uint32_t value);
// A fraction in 1/2^32 units, with the given number of decimals (2 or 3).
std::string kesta_iptv_fraction_text(uint32_t value, int decimals);
// dB in 1/256 units, "%.2fdB".
std::string kesta_iptv_db_text(uint32_t value);
// An impaired share: the word as signed 32-bit, its 32-bit magnitude (the
// most negative word stays negative) in 1/2^32 units, "%.3f".
std::string kesta_iptv_impaired_text(uint32_t word);
