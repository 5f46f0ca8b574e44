/*
 * Turns the client's bytes into calls on the module model, reply bytes and log entries. Feed
 * gathers one operation at a time in op_, using the length its opcode implies, and hands it to
 * Execute once complete. The gathered bytes, the page and the batch number are members, so they
 * survive from one Feed call to the next; an end of batch clears the page and the batch. Reset has
 * to come before the first byte of a new connection, and EndOfStream after the last one, to log
 * what was cut off.
 */
#include "platform/usb-server/WireParser.h"

#include <cstdarg>
#include <cstdio>

namespace usbsim {

namespace {

// Lies outside the range of a page byte, so page 0 stays usable.
constexpr uint32_t kNoPage = 0xFFFFFFFFu;

// Full length of an operation, opcode included; 0 for an unknown opcode.
uint8_t operationLength(uint8_t opcode)
{
    // No length may exceed the four bytes of op_, which Feed fills by this number.
    switch (opcode) {
    case wire::kRead: return 2;
    case wire::kReadPaged: return 3;
    case wire::kWrite: return 3;
    case wire::kWritePaged: return 4;
    case wire::kDelay:
    case wire::kGlobalLock:
    case wire::kGlobalUnlock:
    case wire::kEndOfBatch:
    case wire::kCalibrationLock:
    case wire::kCalibrationUnlock: return 1;
    case wire::kEepromRead:
    case wire::kFpgaDownload: return 2;
    default: return 0;
    }
}

std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

std::string format(const char* fmt, ...)
{
    char text[160];
    va_list args;
    va_start(args, fmt);
    // Text beyond 159 characters is cut; the result is terminated either way.
    std::vsnprintf(text, sizeof text, fmt, args);
    va_end(args);
    return text;
}

}  // namespace

CWireParser::CWireParser(CModuleModel& module, COperationLog& log) : module_(module), log_(log), page_(kNoPage) {}

// Clearing broken_ matters as much as the page: while it is set, Feed takes no byte at all.
// lastBatch_ is left alone on purpose of the numbering.
void CWireParser::Reset()
{
    page_ = kNoPage;
    have_ = need_ = 0;
    offset_ = opOffset_ = 0;
    batch_ = 0;
    batchOps_ = 0;
    broken_ = false;
}

// Opens a batch on its first operation. The increment comes first, so numbers start at 1 and 0 can
// mean that no batch is open.
uint32_t CWireParser::Batch()
{
    if (batch_ == 0)
        batch_ = ++lastBatch_;
    return batch_;
}

// Copies the raw bytes gathered so far, so it must run before Feed clears have_.
CLogEntry CWireParser::Entry(ELogOp op, bool inBatch) const
{
    CLogEntry e;
    e.op = op;
    e.batch = inBatch ? batch_ : 0;
    e.wireLength = have_;
    for (uint8_t i = 0; i < have_; ++i)
        e.wire[i] = op_[i];
    return e;
}

void CWireParser::LogError(const std::string& message, bool withWire)
{
    CLogEntry e = Entry(ELogOp::Error, false);
    if (!withWire)
        e.wireLength = 0;
    e.message = message;
    log_.Add(std::move(e));
}

bool CWireParser::Feed(const uint8_t* data, size_t count, std::vector<uint8_t>& replies)
{
    for (size_t i = 0; i < count && !broken_; ++i) {
        const uint8_t byte = data[i];
        // Only the first byte of an operation is looked up as an opcode. After 0x91 0x41 a byte
        // 0x90 is an address, even when it arrives in a later receive.
        if (have_ == 0) {
            need_ = operationLength(byte);
            opOffset_ = offset_;
            if (need_ == 0) {
                // Stored only so that the log entry shows the byte. offset_ has not moved yet, so
                // after one complete 3-byte operation the message names byte 3, counting from 0.
                op_[0] = byte;
                have_ = 1;
                LogError(format("unknown opcode 0x%02X at byte %llu of the connection; connection closed",
                                unsigned{byte}, static_cast<unsigned long long>(offset_)),
                         true);
                have_ = 0;
                broken_ = true;
                break;
            }
        }
        op_[have_++] = byte;
        ++offset_;
        if (have_ == need_) {
            Execute(replies);
            have_ = need_ = 0;
        }
    }
    return !broken_;
}

void CWireParser::Execute(std::vector<uint8_t>& replies)
{
    const uint8_t opcode = op_[0];
    switch (opcode) {
    case wire::kRead:
    case wire::kReadPaged:
    case wire::kWrite:
    case wire::kWritePaged: {
        const bool paged = opcode == wire::kReadPaged || opcode == wire::kWritePaged;
        const bool read = opcode == wire::kRead || opcode == wire::kReadPaged;
        // Numbered before the page check, so that the error below names a real batch.
        Batch();
        batchOps_++;
        if (paged)
            page_ = op_[1];
        if (page_ == kNoPage) {
            // The client sends a page byte with the first operation of every
            // batch; without one the address is unknown.
            LogError(format(read ? "read 0x90 without a page in batch %u (at byte %llu): answered 0"
                                 : "write 0x92 without a page in batch %u (at byte %llu): dropped",
                            batch_, static_cast<unsigned long long>(opOffset_)),
                     true);
            // Replies carry no tag and are matched by order alone, so a read without an address
            // still needs its byte or later answers would shift.
            if (read)
                replies.push_back(0);
            return;
        }
        // 0x91 0x41 0x00 reads 0x4100, and a following 0x90 0x01 reads 0x4101 with the page kept
        // in page_.
        const uint16_t address = static_cast<uint16_t>((page_ << 8) | op_[paged ? 2 : 1]);
        CLogEntry e = Entry(read ? ELogOp::Read : ELogOp::Write, true);
        e.address = address;
        if (read) {
            const uint8_t v = module_.Read(address);
            replies.push_back(v);
            e.value = v;
            log_.Add(std::move(e));
        } else {
            const uint8_t v = op_[paged ? 3 : 2];
            CSerialLoad load;
            const bool latched = module_.Write(address, v, &load);
            e.value = v;
            log_.Add(std::move(e));
            // A write that completes a serial load gets a second entry, placed after its own. The
            // wire bytes are left out there because the write entry already has them.
            if (latched) {
                CLogEntry s = Entry(ELogOp::SerialLoad, true);
                s.wireLength = 0;
                s.address = load.base;
                s.reg = load.reg;
                s.value = load.value;
                log_.Add(std::move(s));
            }
        }
        return;
    }
    case wire::kDelay:
    case wire::kGlobalLock:
    case wire::kGlobalUnlock: {
        Batch();
        batchOps_++;
        const ELogOp op = opcode == wire::kDelay        ? ELogOp::Delay
                          : opcode == wire::kGlobalLock ? ELogOp::GlobalLock
                                                        : ELogOp::GlobalUnlock;
        // A delay is a boundary to the module, as an end of batch is, but the page and the batch
        // number carry on. The global locks make no boundary.
        if (op == ELogOp::Delay)
            module_.BatchBoundary();
        log_.Add(Entry(op, true));
        return;
    }
    case wire::kEndOfBatch:
        // An end of batch with nothing before it still takes a number of its own.
        Batch();
        module_.BatchBoundary();
        log_.Add(Entry(ELogOp::EndOfBatch, true));
        batch_ = 0;
        batchOps_ = 0;
        page_ = kNoPage;
        return;
    case wire::kEepromRead: {
        CLogEntry e = Entry(ELogOp::EepromRead, false);
        e.address = op_[1];
        // Answered with 0 like a read without a page, to keep the replies in step; the module is
        // not asked.
        if (op_[1] >= kEepromSize) {
            LogError(format("eeprom address 0x%02X beyond the %u-byte image: answered 0", op_[1],
                            static_cast<unsigned>(kEepromSize)),
                     true);
            replies.push_back(0);
            return;
        }
        const uint8_t v = module_.ReadEeprom(op_[1]);
        replies.push_back(v);
        e.value = v;
        log_.Add(std::move(e));
        return;
    }
    case wire::kCalibrationLock: {
        CLogEntry e = Entry(ELogOp::CalibrationLock, false);
        // A refusal is a normal answer of 0, logged with that value and not as an error.
        const uint8_t granted = module_.LockCalibration() ? 1 : 0;
        replies.push_back(granted);
        e.value = granted;
        log_.Add(std::move(e));
        return;
    }
    case wire::kCalibrationUnlock:
        module_.UnlockCalibration();
        log_.Add(Entry(ELogOp::CalibrationUnlock, false));
        return;
    case wire::kFpgaDownload: {
        const uint8_t image = op_[1];
        // An unknown image leaves two entries, this error and the download itself, since the
        // operation then proceeds as for a known one.
        if (image != 1 && image != 2)
            LogError(format("fpga download of unknown image %u: acknowledged", unsigned{image}), true);
        module_.DownloadFpga(image);
        replies.push_back(1);
        CLogEntry e = Entry(ELogOp::FpgaDownload, false);
        e.address = image;
        e.value = 1;
        log_.Add(std::move(e));
        return;
    }
    default: return;
    }
}

void CWireParser::EndOfStream()
{
    // The unknown opcode was already logged, and what followed it was never decoded.
    if (broken_)
        return;
    if (have_ != 0) {
        LogError(format("connection closed inside operation 0x%02X after %u of %u bytes", unsigned{op_[0]},
                        unsigned{have_}, unsigned{need_}),
                 true);
        have_ = need_ = 0;
    }
    // Counts complete operations only. A close after 0x93 0x41 0x00 0x11 0x90 logs 0x90 with 1 of
    // 2 bytes, then a batch with 1 operation.
    if (batch_ != 0 && batchOps_ != 0)
        LogError(format("connection closed inside batch %u: %u operations without end of batch", batch_, batchOps_),
                 false);
    batch_ = 0;
    batchOps_ = 0;
}

}  // namespace usbsim
