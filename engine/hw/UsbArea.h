// The engine's one client of the USB server: register reads and writes become
// one-byte opcodes batched in a 5000-byte buffer, so that a whole tick's worth of
// operations costs one round trip. Shared by every thread and register area.
//
// Read transaction: Lock, PreRead per byte register, ReadNow, Gather per read in
// the same order, UnLock. Writes need no transaction; they leave with the next
// end of batch of any thread (SendNow, ReadNow). A parameter transaction ends
// its batch through the CBatchSender link the engine's assembler gives its
// manager.
//
// Lock order: access lock before buffer lock.
//
// A closed connection, a failed receive or send, or a server that takes or
// gives no byte for kLinkTimeoutMs marks the link down for good: from then on
// sends are dropped and every read yields 0 at once. So no wait on the link
// lasts longer than that bound, however the server hangs.
#pragma once

#include <atomic>
#include <cstdint>

#include "engine/core/BatchSender.h"
#include "engine/core/Socket.h"
#include "engine/core/Thread.h"

// TCP port of the USB server, chosen from the resource location (g_szSDH_resloc).
unsigned short getUsbServerPort();

// The USB server this program started ended before it took connections: a
// link made from then on connects to nothing (another program may hold the
// port) and counts as lost from the start.
void SetUsbServerEnded();

class CUsbArea : public CBatchSender {
public:
    static const uint32_t kBufferSize = 5000;
    // Ten ticks: a server silent for longer is gone (a reply of the stand-in
    // takes well under a millisecond, a hardware tick 100 ms).
    static constexpr unsigned long kLinkTimeoutMs = 1000;

    // Connects once to 127.0.0.1 on getUsbServerPort(). The serial number is not used.
    explicit CUsbArea(const char* serialNumber);
    // The same on an explicit port (tests run the server on a free port).
    CUsbArea(const char* serialNumber, unsigned short port);
    ~CUsbArea() override;

    CUsbArea(const CUsbArea&) = delete;
    CUsbArea& operator=(const CUsbArea&) = delete;

    // Read transaction.
    void Lock();
    void PreRead(uint32_t address);
    void ReadNow();
    uint8_t Gather(uint32_t address);
    void UnLock();

    // Batched operations; bits of the address above 15 are dropped.
    void Write(uint32_t address, uint8_t value);
    // The write and a delay opcode right behind it, queued together: an end
    // of batch of another thread cannot come between them and lose the delay.
    void WriteThenDelay(uint32_t address, uint8_t value);
    void SendNow() override;
    // These three append nothing to an empty batch.
    void SendDelay();
    void GlobalLock();
    void GlobalUnlock();
    // Global lock and unlock placed even in an empty batch, for sequences that
    // must always be bracketed by a matched pair (serial loads).
    void GlobalLockAlways();
    void GlobalUnlockAlways();

    // Direct commands: sent at once, ahead of the batch.
    void DownloadFpga(uint8_t image);
    uint8_t ReadEeprom(uint32_t address);  // 0 for an address above 127
    bool LockCalibration();
    void UnlockCalibration();

    // Raw stream access; bypass the batch and the reply bookkeeping.
    int SendData(int count, const uint8_t* bytes);
    int ReadData(int count, uint8_t* buffer);

    // False without a connection and once the link went down.
    bool IsConnected() const { return m_bConnected.load(); }
    // The link was up and went down, or its server ended before it listened
    // (a server that was never there is no loss).
    bool IsLinkLost() const { return m_bOpened && !m_bConnected.load(); }
    // Batches that the calling thread had to drop since it started because
    // the link was lost, and replies it waited for that the lost link never
    // brought: a caller compares two readings to learn whether what it wrote
    // in between reached the module.
    static uint64_t DroppedByThisThread();
    // Operations the calling thread has queued for the module since it
    // started (whether or not the link took them).
    static uint64_t QueuedByThisThread();
    // A mark of the requests sent so far (any thread may take one), and
    // whether the server has since answered a request sent after it: then it
    // has taken everything sent before the mark, in the stream's order.
    uint64_t RequestMark() const { return m_nRequested.load(); }
    bool AnsweredAfter(uint64_t mark) const { return m_nReceived.load() > mark; }

private:
    void Connect(unsigned short port);
    void Queue(uint32_t address, uint8_t value, bool read);
    void QueueLocked(uint32_t address, uint8_t value, bool read);
    void AppendOpcode(uint8_t opcode, bool evenWhenEmpty);
    void AppendOpcodeLocked(uint8_t opcode, bool evenWhenEmpty);
    void EndBatchLocked();
    void MakeRoomLocked(uint32_t length);
    void SendBufferLocked();
    bool SendAllLocked(const uint8_t* bytes, uint32_t count);
    uint8_t DirectReplyLocked(const uint8_t* bytes, uint32_t count, bool holdBuffer);
    uint8_t ReplyAt(uint64_t index);
    bool TakeByte(uint8_t* byte);
    // After a failed receive or send; silence says what the server did not
    // do in time, null for a closed or broken connection.
    void LinkDown(const char* silence);

    COSMutex m_accessLock;
    bool m_bLocked;
    int32_t m_nOutstanding;
    uint32_t m_nCurrentPage;
    std::atomic<bool> m_bConnected;
    bool m_bOpened;  // the connection attempt succeeded, or its server ended
    CClientSocket m_socket;

    COSMutex m_bufferLock;
    uint8_t m_buffer[kBufferSize];
    uint32_t m_nFill;
    uint32_t m_nBufferedReads;  // read requests in the buffer (buffer lock)

    // Replies are matched to requests by their index on the stream, so that the
    // replies of reads an earlier transaction left ungathered are skipped rather
    // than taken for later reads.
    std::atomic<uint64_t> m_nRequested;  // replies asked for by what was sent (buffer lock)
    std::atomic<uint64_t> m_nReceived;   // reply bytes received (written under the access lock)
    uint64_t m_nConsumed;                // reply bytes taken or skipped (access lock)
    uint64_t m_nNextReply;               // index of the next reply of this transaction

    // Reply bytes received and not yet taken (access lock).
    static const uint32_t kReceiveSize = 8192;
    uint8_t m_receive[kReceiveSize];
    uint32_t m_nReceivePos;
    uint32_t m_nReceiveLen;
};
