// The received J0 of a section receiver, put where the receiver reads its
// J0 capture and where it compares the trace with the one it expects.

#include "platform/usb-server/ControlCommand.h"
#include "platform/usb-server/ControlNumbers.h"
#include "platform/usb-server/UsbServer.h"

namespace usbsim {

namespace {

// In the STM-1 and STM-4 overhead memories: the mismatch capture, and the
// J0 capture 48 bytes after it (so a 64-byte trace ends in the J0 capture).
constexpr uint32_t kMismatchCapture = 448;
constexpr uint32_t kJ0Capture = 496;
constexpr size_t kJ0Bytes = 16;

// The CRC-7 of a 16-byte frame (x^7 + x^3 + 1, most significant bit first,
// over the frame with its CRC bits 0).
uint8_t crc7(const std::vector<uint8_t>& frame)
{
    uint8_t crc = 0;
    for (size_t k = 0; k < frame.size(); ++k) {
        const uint8_t byte = k == 0 ? static_cast<uint8_t>(frame[k] & 0x80) : frame[k];
        for (int bit = 7; bit >= 0; --bit) {
            const bool feedback = (((crc >> 6) ^ (byte >> bit)) & 1) != 0;
            crc = static_cast<uint8_t>((crc << 1) & 0x7F);
            if (feedback)
                crc ^= 0x09;
        }
    }
    return crc;
}

// The trace as the line carries it: one byte; the frame-start byte with
// its CRC-7 and 15 characters padded with zeros; or 62 characters padded
// with zeros and CR LF. False when the text does not fit.
bool traceBytes(const std::string& text, uint32_t length, std::vector<uint8_t>* out)
{
    const std::vector<uint8_t> chars(text.begin(), text.end());
    if (length == 1) {
        if (chars.size() != 1)
            return false;
        *out = chars;
        return true;
    }
    if (length == 16) {
        if (chars.size() > kJ0Bytes - 1)
            return false;
        *out = {0x80};
        out->insert(out->end(), chars.begin(), chars.end());
        out->resize(kJ0Bytes, 0);
        (*out)[0] = static_cast<uint8_t>(0x80 | crc7(*out));
        return true;
    }
    if (chars.size() > 62)
        return false;
    *out = chars;
    out->resize(62, 0);
    out->push_back('\r');
    out->push_back('\n');
    return true;
}

}  // namespace

std::string j0Command(CControlCall& call)
{
    const auto& w = call.Words();
    const int s = call.Set();
    const std::string& line = call.Line();
    uint32_t index = 0;
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    if (call.Argc() < 3 || !parseNumber(w[2], 16, &index) || open == std::string::npos || close == open ||
        w[3][0] != '"')
        return call.Usage();
    if (index != 0 && index != 1 && index != 4 && index != 16)
        return call.Fail("INDEX is the receiver: 0, 1, 4 or 16 (STM-0, STM-1, STM-4, STM-16)");
    uint32_t length = 16;
    const std::string rest = line.substr(close + 1);
    const size_t first = rest.find_first_not_of(" \t");
    if (first != std::string::npos) {
        const std::string word = rest.substr(first, rest.find_last_not_of(" \t\r") + 1 - first);
        if (!parseNumber(word, 64, &length) || (length != 1 && length != 16 && length != 64))
            return call.Fail("LEN is 1, 16 or 64");
    }
    std::vector<uint8_t> trace;
    if (!traceBytes(line.substr(open + 1, close - open - 1), length, &trace))
        return call.Fail(length == 1 ? "a 1-byte trace is one character"
                                     : "TEXT longer than " + std::to_string(length == 16 ? 15 : 62) + " characters");
    // A 1-byte trace repeats in every frame; the J0 capture shows it 16 times.
    const std::vector<uint8_t> capture = length == 1 ? std::vector<uint8_t>(kJ0Bytes, trace[0]) : trace;
    const bool done = call.Module().WithSection([&](CSectionCaptures& c) {
        if (index == 16)
            return c.SetMemory(s, ESohMemory::Stm16Trace, 0, capture);
        const ESohMemory memory = index == 4 ? ESohMemory::Stm4 : ESohMemory::Stm1;
        if (length == 64)
            return c.SetMemory(s, memory, kMismatchCapture, trace);
        return c.SetMemory(s, memory, kMismatchCapture, trace) && c.SetMemory(s, memory, kJ0Capture, capture);
    });
    return done ? call.Ok() : call.Fail("not written");
}

}  // namespace usbsim
