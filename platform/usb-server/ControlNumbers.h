#pragma once
// The numbers and bytes of the control language: words read as numbers
// (decimal, or hexadecimal with 0x) and bytes shown as 0xNN.

#include <cstdint>
#include <string>
#include <vector>

namespace usbsim {

// Nothing but digits, nothing above max.
bool parseNumber(const std::string& text, uint32_t max, uint32_t* out);
// BYTE... from words[first..]; false with the offending word in *bad.
bool parseBytes(const std::vector<std::string>& words, size_t first, std::vector<uint8_t>* bytes, std::string* bad);
// A 16-bit sample: -32768 to -1, or 0 to 0xFFFF as its two's complement.
bool parseSample(const std::string& text, int16_t* out);
// A signed 32-bit number: -2147483648 to 2147483647.
bool parseSigned(const std::string& text, int32_t* out);

std::string hexByte(uint32_t v);
std::string hex16(uint32_t v);
std::string joinBytes(const std::vector<uint8_t>& bytes);

}  // namespace usbsim
