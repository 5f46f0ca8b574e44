// One record of the spectrum engine as it comes off its socket: 4104 bytes,
// little-endian, read field by field.
#pragma once

#include <cstdint>

namespace wsa {

constexpr int RECORD_BYTES = 4104;
constexpr int RECORD_WORDS = 1024;

enum : int32_t { TYPE_USB_ERROR = 100, TYPE_SAMPLES = 101, TYPE_CONFIGURED = 102, TYPE_NO_ADAPTER = 103 };

// Type (a signed byte), count and the data words. A record never written
// reads as type 0, count 0 and amplitudes 0.
struct SRecord {
    int32_t type;
    int32_t count;
    int32_t v[RECORD_WORDS];
};

// The record of `bytes` (RECORD_BYTES of them). A sample record's count is
// held to 0 to RECORD_WORDS, the words it holds.
void decodeRecord(const uint8_t* bytes, SRecord* out);

// Collects one connection's bytes into whole records: a record counts only
// once all its bytes have arrived, however the stream splits them.
class CRecordReader {
public:
    void reset() { m_filled = 0; }
    // The next whole record from `fd` (non-blocking reads, never past the
    // record); false when none is complete now (no data, closed or failed).
    bool next(int fd, SRecord* out);

private:
    uint8_t m_buffer[RECORD_BYTES];
    int m_filled = 0;
};

}  // namespace wsa
