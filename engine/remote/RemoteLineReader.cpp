/*
 * Splits received bytes into lines through a buffer whose unread part lies between m_nStart and
 * m_nEnd and survives from call to call.
 */
#include "engine/remote/RemoteLineReader.h"

#include <cstring>

namespace {

const char kBackspace = 0x08;
const char kCarriageReturn = 0x0D;

}  // namespace

int CRemoteLineReader::getLine(char* line, int size, const TReceive& receive)
{
    // Room for at least one byte and the terminator.
    if (!line || size < 2)
        return -1;
    int count = 0;
    for (;;) {
        if (m_nStart == m_nEnd) {
            m_nStart = m_nEnd = 0;
            const int n = receive(m_buffer, kBufferSize);
            if (n <= 0)
                return n;
            m_nEnd = n < kBufferSize ? n : kBufferSize;
        }
        while (m_nStart < m_nEnd) {
            const char c = m_buffer[m_nStart++];
            if (c == kBackspace) {
                if (count > 0)
                    --count;
            } else {
                line[count++] = c;
            }
            // Checked after every byte, so the terminator keeps its room: with size 4, "abcde"
            // comes out as "abc" and the next line starts at d.
            if (count >= size - 1 || c == kCarriageReturn) {
                line[count] = '\0';
                return count;
            }
        }
    }
}

bool CRemoteLineReader::HasLine() const
{
    // A run of bytes without a carriage return gives false, even one long enough for getLine to
    // cut.
    return std::memchr(m_buffer + m_nStart, kCarriageReturn, static_cast<size_t>(m_nEnd - m_nStart)) != nullptr;
}
