#include "engine/hw/UsbArea.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/hw/ModuleGlobals.h"

namespace {

const uint32_t kNoPage = 0xFFFFFFFFu;

const uint8_t kOpRead = 0x90;
const uint8_t kOpReadPaged = 0x91;
const uint8_t kOpWrite = 0x92;
const uint8_t kOpWritePaged = 0x93;
const uint8_t kOpDelay = 0x99;
const uint8_t kOpGlobalLock = 0x9A;
const uint8_t kOpGlobalUnlock = 0x9B;
const uint8_t kOpEndOfBatch = 0x87;
const uint8_t kOpEepromRead = 0x9C;
const uint8_t kOpCalibrationLock = 0x9D;
const uint8_t kOpCalibrationUnlock = 0x9E;
const uint8_t kOpFpgaDownload = 0x9F;

const uint32_t kEepromSize = 128;
const unsigned short kDefaultPort = 9040;

std::atomic<bool> s_serverEnded{false};
thread_local uint64_t t_dropped = 0;
thread_local uint64_t t_queued = 0;

// A receive or send that failed because its time-out ran out.
bool TimedOut()
{
    return errno == EAGAIN || errno == EWOULDBLOCK;
}

}  // namespace

void SetUsbServerEnded()
{
    s_serverEnded.store(true);
}

unsigned short getUsbServerPort()
{
    const char* resloc = g_szSDH_resloc;
    if (strnlen(resloc, sizeof g_szSDH_resloc) != 5)
        return kDefaultPort;
    const int side = std::tolower(static_cast<unsigned char>(resloc[0]));
    const int group = std::tolower(static_cast<unsigned char>(resloc[2]));
    if ((side != 'l' && side != 'r') || group < 'a' || group > 'c')
        return kDefaultPort;
    return static_cast<unsigned short>(kDefaultPort + 1 + 2 * (group - 'a') + (side == 'r' ? 1 : 0));
}

CUsbArea::CUsbArea(const char* serialNumber) : CUsbArea(serialNumber, getUsbServerPort()) {}

CUsbArea::CUsbArea(const char* /*serialNumber*/, unsigned short port)
    : m_bLocked(false), m_nOutstanding(0), m_nCurrentPage(kNoPage), m_bConnected(false), m_bOpened(false), m_nFill(0),
      m_nBufferedReads(0), m_nRequested(0), m_nReceived(0), m_nConsumed(0), m_nNextReply(0), m_nReceivePos(0),
      m_nReceiveLen(0)
{
    Connect(port);
}

CUsbArea::~CUsbArea()
{
    if (m_bOpened) {
        std::printf("Close socket");
        m_socket.CloseSocket();
    }
}

void CUsbArea::Connect(unsigned short port)
{
    if (s_serverEnded.load()) {
        // Whoever listens on the port now is not the module's server.
        m_bOpened = true;
        std::printf("Socket Connect complete 0\n");
        return;
    }
    const bool ok = m_socket.Connect(port, "127.0.0.1");
    if (ok) {
        m_socket.SetNoDelay(true);
        m_socket.SetTimeout(kLinkTimeoutMs);
    } else {
        m_socket.CloseSocket();  // a failed attempt leaves a descriptor behind
    }
    m_bOpened = ok;
    m_bConnected.store(ok);
    std::printf("Socket Connect complete %d\n", ok ? 1 : 0);
}

void CUsbArea::LinkDown(const char* silence)
{
    // For good: there is no reconnection. The shutdown also wakes a thread
    // waiting for replies on the socket, and lets the server see the end.
    if (m_bConnected.exchange(false)) {
        if (silence != nullptr)
            std::printf("USB server %s for %lu ms: link lost\n", silence, kLinkTimeoutMs);
        m_socket.Shutdown();
    }
}

uint64_t CUsbArea::DroppedByThisThread()
{
    return t_dropped;
}

uint64_t CUsbArea::QueuedByThisThread()
{
    return t_queued;
}

// ---- Read transaction

void CUsbArea::Lock()
{
    m_accessLock.Wait();
    if (m_bLocked)
        std::printf("Error already locked");
    m_bLocked = true;
    m_nOutstanding = 0;
    // This transaction's replies follow those of every request made so far.
    COSMutexGuard buffer(m_bufferLock);
    m_nNextReply = m_nRequested.load() + m_nBufferedReads;
}

void CUsbArea::PreRead(uint32_t address)
{
    if (!m_bLocked)
        std::printf("PreRead - Error wasn't locked %X\n", address);
    m_nOutstanding++;
    Queue(address, 0, true);
}

void CUsbArea::ReadNow()
{
    if (!m_bLocked)
        std::printf("PreRead - Error wasn't locked");
    if (m_nOutstanding > 0) {
        COSMutexGuard buffer(m_bufferLock);
        EndBatchLocked();
    }
}

uint8_t CUsbArea::Gather(uint32_t address)
{
    if (!m_bLocked)
        std::printf("Gather - Error wasn't locked %X\n", address);
    m_nOutstanding--;
    return ReplyAt(m_nNextReply++);
}

void CUsbArea::UnLock()
{
    if (!m_bLocked) {
        // Releasing a lock this thread does not hold would break whoever does.
        std::printf("Error wasn't locked");
        return;
    }
    if (m_nOutstanding != 0)
        std::printf("Unlock with outstanding reads %d\n", m_nOutstanding);
    m_bLocked = false;
    m_accessLock.Release();
}

// ---- Replies (access lock held)

bool CUsbArea::TakeByte(uint8_t* byte)
{
    if (m_nReceivePos == m_nReceiveLen) {
        m_nReceivePos = m_nReceiveLen = 0;
        // Never more than the server owes: what it sends later is not ours yet.
        const uint64_t owed = m_nRequested.load() - m_nReceived.load();
        if (owed == 0)
            return false;  // nothing was asked for: no reply will come
        // A reply the caller waits for that the lost link never brings (a
        // server that was never there is no loss).
        if (!m_bConnected.load()) {
            if (m_bOpened)
                ++t_dropped;
            return false;
        }
        const int want = static_cast<int>(std::min<uint64_t>(owed, kReceiveSize));
        const int got = m_socket.Receive(reinterpret_cast<char*>(m_receive), want);
        if (got <= 0) {
            LinkDown(got < 0 && TimedOut() ? "sent no reply" : nullptr);
            ++t_dropped;
            return false;
        }
        m_nReceiveLen = static_cast<uint32_t>(got);
        m_nReceived += static_cast<uint64_t>(got);
    }
    *byte = m_receive[m_nReceivePos++];
    m_nConsumed++;
    return true;
}

uint8_t CUsbArea::ReplyAt(uint64_t index)
{
    uint8_t byte = 0;
    while (m_nConsumed < index) {
        if (!TakeByte(&byte))
            return 0;
    }
    if (m_nConsumed > index || !TakeByte(&byte))
        return 0;
    return byte;
}

// ---- Batch (buffer lock held by the *Locked members)

void CUsbArea::Queue(uint32_t address, uint8_t value, bool read)
{
    COSMutexGuard buffer(m_bufferLock);
    QueueLocked(address, value, read);
}

void CUsbArea::QueueLocked(uint32_t address, uint8_t value, bool read)
{
    ++t_queued;
    const uint32_t page = address & 0xFF00u;
    const uint8_t low = static_cast<uint8_t>(address);
    uint8_t message[4];
    uint32_t length = 0;
    if (page == m_nCurrentPage) {
        message[length++] = read ? kOpRead : kOpWrite;
    } else {
        message[length++] = read ? kOpReadPaged : kOpWritePaged;
        message[length++] = static_cast<uint8_t>(page >> 8);
        m_nCurrentPage = page;
    }
    message[length++] = low;
    if (!read)
        message[length++] = value;
    MakeRoomLocked(length);
    std::memcpy(m_buffer + m_nFill, message, length);
    m_nFill += length;
    if (read)
        m_nBufferedReads++;
}

void CUsbArea::MakeRoomLocked(uint32_t length)
{
    // The batch goes on in the next send: no end of batch, the page stays.
    if (m_nFill + length > kBufferSize)
        SendBufferLocked();
}

void CUsbArea::SendBufferLocked()
{
    SendAllLocked(m_buffer, m_nFill);
    m_nRequested.fetch_add(m_nBufferedReads);
    m_nBufferedReads = 0;
    m_nFill = 0;
}

void CUsbArea::EndBatchLocked()
{
    MakeRoomLocked(1);
    m_buffer[m_nFill++] = kOpEndOfBatch;
    SendBufferLocked();
    m_nCurrentPage = kNoPage;
}

void CUsbArea::AppendOpcode(uint8_t opcode, bool evenWhenEmpty)
{
    COSMutexGuard buffer(m_bufferLock);
    AppendOpcodeLocked(opcode, evenWhenEmpty);
}

void CUsbArea::AppendOpcodeLocked(uint8_t opcode, bool evenWhenEmpty)
{
    if (m_nFill == 0 && !evenWhenEmpty)
        return;
    ++t_queued;
    MakeRoomLocked(1);
    m_buffer[m_nFill++] = opcode;
}

bool CUsbArea::SendAllLocked(const uint8_t* bytes, uint32_t count)
{
    if (count == 0)
        return true;
    if (!m_bConnected.load()) {
        if (m_bOpened)
            ++t_dropped;
        return false;
    }
    // Loops until every byte is out; a peer that went away or stopped taking
    // bytes fails it.
    if (!m_socket.Send(reinterpret_cast<const char*>(bytes), static_cast<int>(count))) {
        LinkDown(TimedOut() ? "took no byte" : nullptr);
        ++t_dropped;
        return false;
    }
    return true;
}

void CUsbArea::Write(uint32_t address, uint8_t value)
{
    Queue(address, value, false);
}

void CUsbArea::WriteThenDelay(uint32_t address, uint8_t value)
{
    COSMutexGuard buffer(m_bufferLock);
    QueueLocked(address, value, false);
    AppendOpcodeLocked(kOpDelay, false);
}

void CUsbArea::SendNow()
{
    COSMutexGuard buffer(m_bufferLock);
    if (m_nFill != 0)
        EndBatchLocked();
}

void CUsbArea::SendDelay()
{
    AppendOpcode(kOpDelay, false);
}
void CUsbArea::GlobalLock()
{
    AppendOpcode(kOpGlobalLock, false);
}
void CUsbArea::GlobalUnlock()
{
    AppendOpcode(kOpGlobalUnlock, false);
}
void CUsbArea::GlobalLockAlways()
{
    AppendOpcode(kOpGlobalLock, true);
}
void CUsbArea::GlobalUnlockAlways()
{
    AppendOpcode(kOpGlobalUnlock, true);
}

// ---- Direct commands

// Sends a direct command ahead of the batch and takes its one-byte reply. The
// caller holds the access lock, so no transaction waits for replies meanwhile;
// with holdBuffer the buffer lock is kept until the reply is in.
uint8_t CUsbArea::DirectReplyLocked(const uint8_t* bytes, uint32_t count, bool holdBuffer)
{
    std::unique_lock<COSMutex> buffer(m_bufferLock);
    const uint64_t index = m_nRequested.load();
    SendAllLocked(bytes, count);
    m_nRequested.fetch_add(1);
    if (!holdBuffer)
        buffer.unlock();
    return ReplyAt(index);
}

void CUsbArea::DownloadFpga(uint8_t image)
{
    const uint8_t command[2] = {kOpFpgaDownload, image};
    COSMutexGuard access(m_accessLock);
    DirectReplyLocked(command, sizeof command, true);
}

uint8_t CUsbArea::ReadEeprom(uint32_t address)
{
    if (address >= kEepromSize)
        return 0;
    const uint8_t command[2] = {kOpEepromRead, static_cast<uint8_t>(address)};
    COSMutexGuard access(m_accessLock);
    return DirectReplyLocked(command, sizeof command, false);
}

bool CUsbArea::LockCalibration()
{
    const uint8_t command = kOpCalibrationLock;
    COSMutexGuard access(m_accessLock);
    return DirectReplyLocked(&command, 1, false) != 0;
}

void CUsbArea::UnlockCalibration()
{
    const uint8_t command = kOpCalibrationUnlock;
    COSMutexGuard buffer(m_bufferLock);
    SendAllLocked(&command, 1);
}

// ---- Raw stream access

int CUsbArea::SendData(int count, const uint8_t* bytes)
{
    if (count > 0) {
        COSMutexGuard buffer(m_bufferLock);
        SendAllLocked(bytes, static_cast<uint32_t>(count));
    }
    return count;
}

int CUsbArea::ReadData(int count, uint8_t* buffer)
{
    int got = 0;
    while (got < count && m_nReceivePos < m_nReceiveLen) {
        buffer[got++] = m_receive[m_nReceivePos++];
        m_nConsumed++;
    }
    while (got < count && m_bConnected.load()) {
        const int n = m_socket.Receive(reinterpret_cast<char*>(buffer + got), count - got);
        if (n <= 0) {
            LinkDown(n < 0 && TimedOut() ? "sent no reply" : nullptr);
            break;
        }
        got += n;
        m_nReceived += static_cast<uint64_t>(n);
        m_nConsumed += static_cast<uint64_t>(n);
    }
    return got;
}
