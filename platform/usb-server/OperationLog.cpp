/*
 * Turns logged operations into text and keeps them in a bounded log that several threads may use.
 * Add numbers and times each entry under the mutex, drops the oldest ones above the limit and
 * wakes the threads in WaitFor. Entries hands out copies, so a caller reads them without the lock.
 * Numbers go on rising through drops and Clear, so a caller can take NextSeq, start something and
 * pass that number to WaitFor or Entries to see only what came after.
 */
#include "platform/usb-server/OperationLog.h"

#include <cstdio>

namespace usbsim {

namespace {

std::string wireText(const CLogEntry& e)
{
    if (e.wireLength == 0)
        return {};
    std::string text = "  (";
    // Room for a space, two digits and the terminating zero. Bytes 0x12 and 0x0A give "  (12 0A)".
    char b[4];
    for (uint8_t i = 0; i < e.wireLength; ++i) {
        std::snprintf(b, sizeof b, i ? " %02X" : "%02X", e.wire[i]);
        text += b;
    }
    return text + ")";
}

}  // namespace

std::string CLogEntry::Text() const
{
    // Only the fixed-form part goes through this buffer; the message is appended to the string
    // below, so its length does not matter here.
    char body[160];
    switch (op) {
    case ELogOp::Connect: std::snprintf(body, sizeof body, "connect"); break;
    case ELogOp::Disconnect: std::snprintf(body, sizeof body, "disconnect"); break;
    case ELogOp::Read: std::snprintf(body, sizeof body, "read 0x%04X -> 0x%02X", address, value); break;
    case ELogOp::Write: std::snprintf(body, sizeof body, "write 0x%04X <- 0x%02X", address, value); break;
    case ELogOp::Delay: std::snprintf(body, sizeof body, "delay"); break;
    case ELogOp::GlobalLock: std::snprintf(body, sizeof body, "global lock"); break;
    case ELogOp::GlobalUnlock: std::snprintf(body, sizeof body, "global unlock"); break;
    case ELogOp::EndOfBatch: std::snprintf(body, sizeof body, "end of batch"); break;
    case ELogOp::EepromRead: std::snprintf(body, sizeof body, "eeprom 0x%02X -> 0x%02X", address, value); break;
    case ELogOp::CalibrationLock: std::snprintf(body, sizeof body, "calibration lock -> %u", value); break;
    case ELogOp::CalibrationUnlock: std::snprintf(body, sizeof body, "calibration unlock"); break;
    case ELogOp::FpgaDownload: std::snprintf(body, sizeof body, "fpga download %u -> %u", address, value); break;
    case ELogOp::SerialLoad:
        std::snprintf(body, sizeof body, "serial 0x%04X register %u <- 0x%08X", address, reg, value);
        break;
    case ELogOp::Error: std::snprintf(body, sizeof body, "error:"); break;
    }
    std::string text;
    if (batch) {
        char head[32];
        std::snprintf(head, sizeof head, "batch %u: ", batch);
        text = head;
    }
    text += body;
    // An error reads "error: MESSAGE", any other operation puts its message in brackets, as in
    // "disconnect (MESSAGE)".
    if (!message.empty())
        text += (op == ELogOp::Error ? " " : " (") + message + (op == ELogOp::Error ? "" : ")");
    return text + wireText(*this);
}

std::string CLogEntry::TimedText() const
{
    char stamp[32];
    // The three padded digits keep the fraction right: 5007 microseconds print as "+5.007 ", not
    // "+5.7 ".
    std::snprintf(stamp, sizeof stamp, "+%llu.%03llu ", static_cast<unsigned long long>(micros / 1000),
                  static_cast<unsigned long long>(micros % 1000));
    return stamp + Text();
}

// A limit of 0 becomes 1; otherwise Add would drop the entry it has just stored.
COperationLog::COperationLog(size_t limit) : limit_(limit ? limit : 1) {}

void COperationLog::Add(CLogEntry entry)
{
    {
        // Number, time and insertion share one lock, so the deque stays in order of seq without
        // gaps, which FirstAt relies on.
        std::lock_guard<std::mutex> lock(mutex_);
        entry.seq = nextSeq_++;
        entry.micros = static_cast<uint64_t>(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start_).count());
        if (entry.op == ELogOp::Error)
            errors_++;
        entries_.push_back(std::move(entry));
        while (entries_.size() > limit_) {
            entries_.pop_front();
            dropped_++;
        }
    }
    // Notified after the lock is released, so a woken waiter need not block on it again.
    changed_.notify_all();
}

size_t COperationLog::FirstAt(uint64_t from) const
{
    // The entries kept have consecutive numbers: no need to look through
    // the older ones (a full log holds a quarter of a million).
    if (entries_.empty() || from <= entries_.front().seq)
        return 0;
    // With entries 5 to 9 kept, from 7 gives index 2, while from 12 gives 7, past the five
    // entries, and so the end.
    const uint64_t skipped = from - entries_.front().seq;
    return skipped < entries_.size() ? static_cast<size_t>(skipped) : entries_.size();
}

std::vector<CLogEntry> COperationLog::Entries(uint64_t from) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<CLogEntry>(entries_.begin() + static_cast<std::ptrdiff_t>(FirstAt(from)), entries_.end());
}

uint64_t COperationLog::NextSeq() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return nextSeq_;
}

uint64_t COperationLog::Dropped() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return dropped_;
}

uint64_t COperationLog::Errors() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return errors_;
}

// nextSeq_ and start_ stay as they are, so a number taken before the clear still works as a
// starting point and no number is used twice.
void COperationLog::Clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.clear();
    dropped_ = 0;
    errors_ = 0;
}

// The condition is tested before the first wait, so an entry already logged counts at once. Each
// wake-up looks again from `from` on, because indexes shift when old entries are dropped. match
// runs with the mutex held and must not call back into the log. The result is false when the
// timeout passes without a match.
bool COperationLog::WaitFor(const std::function<bool(const CLogEntry&)>& match, uint64_t from,
                            std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, timeout, [&] {
        for (size_t k = FirstAt(from); k < entries_.size(); ++k)
            if (match(entries_[k]))
                return true;
        return false;
    });
}

}  // namespace usbsim
