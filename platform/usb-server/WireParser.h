#pragma once
// Decodes the client's byte stream as it arrives, whatever the receive
// boundaries: operations may be split across receives, and a batch across
// several sends. Keeps the current page within a batch, answers each read
// and direct command with one byte in stream order, and logs everything.

#include "platform/usb-server/ModuleModel.h"
#include "platform/usb-server/OperationLog.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace usbsim {

namespace wire {
constexpr uint8_t kRead = 0x90;
constexpr uint8_t kReadPaged = 0x91;
constexpr uint8_t kWrite = 0x92;
constexpr uint8_t kWritePaged = 0x93;
constexpr uint8_t kDelay = 0x99;
constexpr uint8_t kGlobalLock = 0x9A;
constexpr uint8_t kGlobalUnlock = 0x9B;
constexpr uint8_t kEndOfBatch = 0x87;
constexpr uint8_t kEepromRead = 0x9C;
constexpr uint8_t kCalibrationLock = 0x9D;
constexpr uint8_t kCalibrationUnlock = 0x9E;
constexpr uint8_t kFpgaDownload = 0x9F;
}  // namespace wire

class CWireParser {
public:
    CWireParser(CModuleModel& module, COperationLog& log);

    // A new connection: no page, nothing half received.
    void Reset();

    // Consumes received bytes and appends the reply bytes they call for.
    // Returns false once the stream cannot be followed (an unknown opcode);
    // the error is logged and later bytes are ignored.
    bool Feed(const uint8_t* data, size_t count, std::vector<uint8_t>& replies);

    // The peer has closed: logs an operation or a batch left unfinished.
    void EndOfStream();

private:
    void Execute(std::vector<uint8_t>& replies);
    uint32_t Batch();
    void LogError(const std::string& message, bool withWire);
    CLogEntry Entry(ELogOp op, bool inBatch) const;

    CModuleModel& module_;
    COperationLog& log_;
    uint32_t page_;  // kNoPage or the page byte of the last paged operation
    uint8_t op_[4] = {};
    uint8_t have_ = 0;        // bytes of the operation received so far
    uint8_t need_ = 0;        // its full length
    uint64_t offset_ = 0;     // bytes consumed on this connection
    uint64_t opOffset_ = 0;   // where the operation started
    uint32_t batch_ = 0;      // batch in progress, 0 before its first operation
    uint32_t lastBatch_ = 0;  // numbering runs on across connections
    uint32_t batchOps_ = 0;
    bool broken_ = false;
};

}  // namespace usbsim
