/*
 * Edits a pattern word and its length as one string of binary digits. updateData() and onPrint()
 * turn the stored pair into text with wordText(); onCommand() goes the other way, through
 * parseWord() and then setValue(). The length is needed besides the value because 101 and 0101 are
 * the same number but different patterns.
 */
#include "module-ui/setup/CPrbsDWordParameter.h"

#include "engine/core/Parameter.h"
#include "module-ui/widgets/NumberText.h"

#include <cstdio>
#include <cstring>

CPrbsDWordParameter::CPrbsDWordParameter(CUint32Parameter* word, CUint32Parameter* partnerWord, CUint8Parameter* length,
                                         CUint8Parameter* partnerLength, const char* title, CBoolParameter* condition)
    : CGuiEditParameter(word, title, condition, CONTROL_ID), m_pWord(word), m_pPartnerWord(partnerWord),
      m_pLength(length), m_pPartnerLength(partnerLength)
{
}

uint32_t CPrbsDWordParameter::getValue() const
{
    return m_pWord->Read(getGroup());
}

uint8_t CPrbsDWordParameter::getValueBits() const
{
    return m_pLength->Read(getGroup());
}

bool CPrbsDWordParameter::setValue(unsigned long value, unsigned char bits)
{
    // unsigned long can be wider than 32 bits; the upper part is dropped before the comparison, so
    // it cannot cause a write by itself.
    const uint32_t word = static_cast<uint32_t>(value & 0xFFFFFFFFul);
    if (word == getValue() && bits == getValueBits())
        return false;
    return writeTransaction([&] {
        m_pWord->Write(word, getGroup());
        m_pLength->Write(bits, getGroup());
        if (m_pPartnerWord)
            m_pPartnerWord->Write(word, getGroup());
        if (m_pPartnerLength)
            m_pPartnerLength->Write(bits, getGroup());
    });
}

void CPrbsDWordParameter::wordText(char (&out)[33], uint32_t value, int bits)
{
    // Lengths outside 0 to 32 are clamped, since 32 digits and the terminator fill the 33 bytes
    // exactly.
    uint32ToBstr(out, value, bits < 0 ? 0 : bits > 32 ? 32 : bits, sizeof out);
}

bool CPrbsDWordParameter::parseWord(const char* text, uint32_t* value, uint8_t* bits)
{
    // A null text counts as empty and is rejected for its length.
    const size_t n = text ? std::strlen(text) : 0;
    if (n < static_cast<size_t>(MIN_DIGITS) || n > static_cast<size_t>(MAX_DIGITS))
        return false;
    uint32_t v = 0;
    // The outputs are set only after a successful parse. "0101" gives value 5 with 4 bits; 24
    // digits cannot overflow 32 bits.
    if (parseUnsignedText(text, 2, 0xFFFFFFFFu, &v) != 0)
        return false;
    *value = v;
    *bits = static_cast<uint8_t>(n);
    return true;
}

int CPrbsDWordParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    // The edit is made once; a later call only places the existing one again.
    if (!m_pEdit) {
        // The keyboard's limits: at least 3 and at most 24 characters of 0 and 1.
        const uint32_t limits[2] = {MIN_DIGITS, MAX_DIGITS};
        makeEdit(EEDIT_BINEDIT, limits);
    } else {
        placeEdit();
    }
    updateData();
    return 0;
}

void CPrbsDWordParameter::updateData()
{
    char text[33];
    wordText(text, getValue(), getValueBits());
    setText(text);
}

int CPrbsDWordParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != CONTROL_ID)
        return 0;
    char text[40];
    readText(text, sizeof text);
    uint32_t value = 0;
    uint8_t bits = 0;
    // setValue() also returns false for an unchanged word, so the text is then simply rewritten
    // from the parameters.
    if (!parseWord(text, &value, &bits) || !setValue(value, bits))
        updateData();
    return 0;
}

void CPrbsDWordParameter::onPrint()
{
    CGuiParameter::onPrint();
    char text[33];
    wordText(text, getValue(), getValueBits());
    std::printf("\t0b%s", text);
}
