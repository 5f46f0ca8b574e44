#include "platform-ui/shell/frame/KestaIPCStream.h"

#include "client/IpcUnit.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned char kMagic[8] = {'Q', 'U', 'O', 'R', 'I', 'P', 'C', 0};

uint32_t lengthOf(const unsigned char* header)
{
    return static_cast<uint32_t>(header[8]) | static_cast<uint32_t>(header[9]) << 8 |
           static_cast<uint32_t>(header[10]) << 16 | static_cast<uint32_t>(header[11]) << 24;
}

// 0 for a header whose magic and length are good, else the step's last digit.
int checkHeader(const unsigned char* header)
{
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0)
        return 1;
    const uint32_t length = lengthOf(header);
    if (length < KESTA_IPC_HEADER_SIZE)
        return 2;
    if (length > static_cast<uint32_t>(CKestaIPCStream::kMaxUnit))
        return 3;
    return 0;
}

}  // namespace

CKestaIPCStream::~CKestaIPCStream()
{
    release();
}

void CKestaIPCStream::release()
{
    std::free(m_pBuffer);
    m_pBuffer = nullptr;
    m_iCapacity = 0;
    m_iCollected = 0;
}

int CKestaIPCStream::fail(int step)
{
    m_iStep = step;
    m_iCollected = 0;
    return -1;
}

bool CKestaIPCStream::grow(int32_t size)
{
    if (m_iCapacity >= size)
        return true;
    void* bigger = std::realloc(m_pBuffer, static_cast<size_t>(size));
    if (!bigger)
        return false;
    m_pBuffer = static_cast<unsigned char*>(bigger);
    m_iCapacity = size;
    return true;
}

int CKestaIPCStream::feed(const unsigned char* data, int size, Deliver deliver, void* context)
{
    m_iStep = 0;
    if (!data)
        return fail(1);
    if (size < 1)
        return fail(2);
    int at = 0;
    for (int k = 0; at < size; ++k) {
        const int left = size - at;
        if (m_iCollected == 0 && left >= KESTA_IPC_HEADER_SIZE) {
            if (int bad = checkHeader(data + at))
                return fail(k * 100 + bad);
            const int32_t length = static_cast<int32_t>(lengthOf(data + at));
            if (length <= left) {
                deliver(context, data + at);
                at += length;
                continue;
            }
        }
        if (!m_pBuffer && !grow(64))
            return fail(k * 100 + 11);
        if (m_iCollected < KESTA_IPC_HEADER_SIZE) {
            const int n =
                KESTA_IPC_HEADER_SIZE - m_iCollected < size - at ? KESTA_IPC_HEADER_SIZE - m_iCollected : size - at;
            std::memcpy(m_pBuffer + m_iCollected, data + at, static_cast<size_t>(n));
            m_iCollected += n;
            at += n;
            if (m_iCollected < KESTA_IPC_HEADER_SIZE)
                continue;
        }
        if (int bad = checkHeader(m_pBuffer))
            return fail(k * 100 + 20 + bad);
        const int32_t length = static_cast<int32_t>(lengthOf(m_pBuffer));
        if (m_iCapacity < length && !grow((length + 31) / 32 * 32))
            return fail(k * 100 + 31);
        const int want = length - m_iCollected, n = want < size - at ? want : size - at;
        std::memcpy(m_pBuffer + m_iCollected, data + at, static_cast<size_t>(n));
        m_iCollected += n;
        at += n;
        if (m_iCollected == length) {
            m_iCollected = 0;
            deliver(context, m_pBuffer);
        }
    }
    return 0;
}
