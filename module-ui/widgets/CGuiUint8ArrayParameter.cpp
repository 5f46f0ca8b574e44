#include "module-ui/widgets/CGuiUint8ArrayParameter.h"

#include "engine/core/Parameter.h"
#include "module-ui/widgets/NumberText.h"

#include <cstdio>

CGuiUint8ArrayParameter::CGuiUint8ArrayParameter(CUint8ArrayParameter* parameter, const char* title, uint8_t byteIndex,
                                                 int shift, uint8_t mask)
    : CGuiEditParameter(parameter, title, nullptr, CONTROL_ID), m_pArray(parameter), m_nShift(shift < 0   ? 0
                                                                                              : shift > 7 ? 7
                                                                                                          : shift),
      m_nMask(mask), m_nByteIndex(byteIndex)
{
}

uint8_t CGuiUint8ArrayParameter::getValue() const
{
    return static_cast<uint8_t>((m_pArray->Read(m_nByteIndex, getGroup()) >> m_nShift) & m_nMask);
}

bool CGuiUint8ArrayParameter::setValue(uint8_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] {
        const unsigned field = static_cast<unsigned>(m_nMask) << m_nShift;
        const unsigned old = m_pArray->Read(m_nByteIndex, getGroup());
        const unsigned byte = (old & ~field & 0xFFu) | ((static_cast<unsigned>(value & m_nMask) << m_nShift) & 0xFFu);
        m_pArray->Write(m_nByteIndex, static_cast<uint8_t>(byte), getGroup());
    });
}

int CGuiUint8ArrayParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    if (!m_pEdit) {
        const uint32_t limits[2] = {0, 255};
        makeEdit(EEDIT_NUMEDIT, limits);
    } else {
        placeEdit();
    }
    updateData();
    return 0;
}

void CGuiUint8ArrayParameter::updateData()
{
    char text[8];
    std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(getValue()));
    setText(text);
}

int CGuiUint8ArrayParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != CONTROL_ID)
        return 0;
    char text[QUOREDIT_TEXT_SIZE];
    readText(text, sizeof text);
    uint32_t value = 0;
    // Bit by bit: a mask need not be one run of bits.
    if (parseUnsignedText(text, 10, 0xFF, &value) != 0 || (value & ~static_cast<uint32_t>(m_nMask)) != 0 ||
        !setValue(static_cast<uint8_t>(value)))
        updateData();
    return 0;
}

void CGuiUint8ArrayParameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%lu", static_cast<unsigned long>(getValue()));
}
