// Cuts the remote-control lines out of what a connection delivers. Bytes come
// in by one receive of up to the free buffer space, not one byte per call;
// the lines are the same as byte by byte: a line ends after its carriage
// return (kept) or when size - 1 bytes are stored, a backspace removes the
// last stored byte (nothing at the start of a line) and is not stored
// itself, and bytes after the end of a line stay for the next one.
#pragma once

#include <functional>

class CRemoteLineReader {
public:
    // Like recv: the count received, 0 when the peer closed, negative on an error.
    using TReceive = std::function<int(char* buffer, int length)>;

    static const int kBufferSize = 4096;

    CRemoteLineReader() = default;
    CRemoteLineReader(const CRemoteLineReader&) = delete;
    CRemoteLineReader& operator=(const CRemoteLineReader&) = delete;

    // The next line into line (size bytes, its zero byte included), receiving
    // as often as it needs. Returns the number of stored bytes; 0 when the peer
    // closed, negative on a receive error or a size below 2. A line the peer
    // left unfinished is dropped.
    int getLine(char* line, int size, const TReceive& receive);
    // True when a whole line (a carriage return) is already waiting.
    bool HasLine() const;
    // Forgets the waiting bytes (a new connection).
    void Clear() { m_nStart = m_nEnd = 0; }

private:
    char m_buffer[kBufferSize];
    int m_nStart = 0;
    int m_nEnd = 0;
};
