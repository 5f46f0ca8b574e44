/*
 * Turns a channel setting into an index into the received bytes and shows that byte, or "*" when
 * there is none. Drawing and printing share byteOf, so both agree on when a byte exists.
 */
#include "module-ui/aux-pages/CGuiVfDataResult.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/widgets/NumberText.h"

#include <cstdio>

namespace {
constexpr int kDigits = 8;
}

CGuiVfDataResult::CGuiVfDataResult(CBoolParameter* condition, const char* title, CUint8ArrayResult* data,
                                   CUint8Parameter* channel, int offset)
    : CGuiResult(condition, title, false), m_pData(data), m_pChannel(channel), m_nOffset(offset)
{
}

// Writes the output only when it returns true.
bool CGuiVfDataResult::byteOf(uint8_t& byte) const
{
    if (m_pData == nullptr || m_pChannel == nullptr || !m_pData->IsValid(getGroup()))
        return false;
    // A channel setting past the received bytes (or channel 0 with the
    // DS1 offset) has no byte: reading it would leave the array.
    const int index = static_cast<int>(static_cast<uint8_t>(m_pChannel->Read(getGroup()))) + m_nOffset;
    // With offset -1, channel 1 reads index 0 and channel 0 gives -1, which fails; with offset 0
    // and 32 bytes, index 31 is the last accepted.
    if (index < 0 || static_cast<uint32_t>(index) >= m_pData->getSize(getGroup()))
        return false;
    byte = m_pData->Read(static_cast<uint32_t>(index), getGroup());
    return true;
}

void CGuiVfDataResult::onDraw(CDC* dc)
{
    uint8_t byte = 0;
    if (byteOf(byte)) {
        char digits[TEXT_SIZE];
        setText(uint32ToBstr(digits, byte, kDigits, sizeof digits));
    } else {
        setText("*");
    }
    drawCommon(dc, false);
}

void CGuiVfDataResult::onPrint()
{
    CGuiObject::onPrint();
    uint8_t byte = 0;
    // Prints the value in decimal, unlike the digits drawn on screen.
    if (byteOf(byte))
        std::printf("\t%d", byte);
    else
        std::printf("\t*");
}
