#pragma once
// Every operation the server decoded, in stream order, with the batch it
// belongs to and the bytes it came in. Bounded: the oldest entries go first.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace usbsim {

enum class ELogOp : uint8_t {
    Connect,
    Disconnect,
    Read,
    Write,
    Delay,
    GlobalLock,
    GlobalUnlock,
    EndOfBatch,
    EepromRead,
    CalibrationLock,
    CalibrationUnlock,
    FpgaDownload,
    SerialLoad,
    Error,
};

struct CLogEntry {
    uint64_t seq = 0;  // assigned by the log, from 1
    ELogOp op = ELogOp::Error;
    uint32_t batch = 0;    // batch number from 1; 0 outside a batch
    uint16_t address = 0;  // register, EEPROM address or serial area base
    uint32_t value = 0;    // byte read or written, reply, image, serial word
    uint8_t reg = 0;       // serial register number
    uint8_t wire[4] = {};
    uint8_t wireLength = 0;
    std::string message;  // errors; the reason of a disconnect
    uint64_t micros = 0;  // when it was decoded: microseconds since the log was made

    std::string Text() const;
    // "+MILLISECONDS.mmm TEXT": the time shows the gaps a client leaves between batches.
    std::string TimedText() const;
};

class COperationLog {
public:
    explicit COperationLog(size_t limit = 262144);

    void Add(CLogEntry entry);
    std::vector<CLogEntry> Entries(uint64_t from = 0) const;  // seq >= from
    uint64_t NextSeq() const;
    uint64_t Dropped() const;  // entries pushed out by the limit
    uint64_t Errors() const;   // error entries since the last Clear
    void Clear();

    // Waits until an entry with seq >= from matches; tests use it for what
    // has no reply on the wire (a disconnect, writes).
    bool WaitFor(const std::function<bool(const CLogEntry&)>& match, uint64_t from,
                 std::chrono::milliseconds timeout) const;

private:
    // Where the entries from seq `from` on begin (the lock held).
    size_t FirstAt(uint64_t from) const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::deque<CLogEntry> entries_;
    size_t limit_;
    uint64_t nextSeq_ = 1;
    uint64_t dropped_ = 0;
    uint64_t errors_ = 0;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace usbsim
