/*
 * Moves text between an edit control and an engine setting. A command from the edit reads the
 * typed text and hands it to the derived setValue, which compares it with the engine's content and
 * writes only a difference, inside a transaction. A false answer sends the engine's text back to
 * the edit through updateData.
 */
#include "module-ui/widgets/CGuiTextParameters.h"

#include "engine/core/Parameter.h"

#include <cstdio>
#include <cstring>
#include <vector>

// ---- CGuiTextEditParameter ----

int CGuiTextEditParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    // The edit survives later creations, which only place it again, so its kind and limit stay as
    // first made.
    if (!m_pEdit) {
        const uint32_t n = getTextLimit();
        const uint32_t limits[2] = {0, n};
        makeEdit(n <= 32 ? EEDIT_SLEDIT : EEDIT_MLEDIT, limits);
    } else {
        placeEdit();
    }
    updateData();
    return 0;
}

int CGuiTextEditParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != CONTROL_ID)
        return 0;
    char text[QUOREDIT_TEXT_SIZE];
    readText(text, sizeof text);
    if (!setValue(text))
        updateData();
    return 0;
}

// ---- CGuiStringParameter ----

CGuiStringParameter::CGuiStringParameter(CStringParameter* parameter, const char* title, int maxLength,
                                         CBoolParameter* condition)
    : CGuiTextEditParameter(parameter, title, condition), m_pString(parameter),
      m_nMaxLength(maxLength < 0 ? 0 : maxLength)
{
}

std::string CGuiStringParameter::getValue() const
{
    // The constructor raised a negative maximum to 0; without that, the cast would yield a huge
    // count and nothing would be cut.
    return std::string(m_pString->Read(getGroup())).substr(0, static_cast<size_t>(m_nMaxLength));
}

bool CGuiStringParameter::setValue(const char* text)
{
    // A null text counts as empty. With a maximum of 4, "ABCDEF" becomes "ABCD" before the
    // comparison.
    const std::string value = std::string(text ? text : "").substr(0, static_cast<size_t>(m_nMaxLength));
    if (value == m_pString->Read(getGroup()))
        return false;
    return writeTransaction([&] { m_pString->Write(value.c_str(), getGroup()); });
}

void CGuiStringParameter::updateData()
{
    setText(getValue().c_str());
}

void CGuiStringParameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%s", getValue().c_str());
}

// ---- CGuiUint8ArrayStringParameter ----

CGuiUint8ArrayStringParameter::CGuiUint8ArrayStringParameter(CUint8ArrayParameter* parameter, const char* title,
                                                             int printLength, CBoolParameter* condition)
    : CGuiTextEditParameter(parameter, title, condition), m_pArray(parameter),
      m_nPrintLength(printLength < 0 ? 0 : printLength)
{
}

std::string CGuiUint8ArrayStringParameter::getValue(size_t limit) const
{
    std::string out;
    const uint32_t n = m_pArray->getLen();
    for (uint32_t i = 0; i < n && out.size() < limit; ++i) {
        // Bytes 41 42 00 43 (hex) read as "AB": what follows the first zero is not shown.
        const uint8_t b = m_pArray->Read(i, getGroup());
        if (b == 0)
            break;
        out.push_back(static_cast<char>(b));
    }
    return out;
}

bool CGuiUint8ArrayStringParameter::setValue(const char* text)
{
    const uint32_t n = m_pArray->getLen();
    // In an array of 6, "AB" becomes 41 42 00 00 00 00. A text that fills the array leaves no
    // closing zero, which getValue allows for by stopping at the length.
    std::vector<uint8_t> content(n, 0);
    const size_t given = text ? std::strlen(text) : 0;
    for (uint32_t i = 0; i < n && i < given; ++i)
        content[i] = static_cast<uint8_t>(text[i]);
    bool same = true;
    // The bytes behind the first zero are compared too: with 41 00 42 held, typing "A" is a change
    // and clears the last byte, although the visible text stays the same.
    for (uint32_t i = 0; i < n && same; ++i)
        same = m_pArray->Read(i, getGroup()) == content[i];
    if (same)
        return false;
    return writeTransaction([&] {
        for (uint32_t i = 0; i < n; ++i)
            m_pArray->Write(i, content[i], getGroup());
    });
}

uint32_t CGuiUint8ArrayStringParameter::getTextLimit() const
{
    return m_pArray->getLen();
}

void CGuiUint8ArrayStringParameter::updateData()
{
    setText(getValue(m_pArray->getLen()).c_str());
}

void CGuiUint8ArrayStringParameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%s", getValue(static_cast<size_t>(m_nPrintLength)).c_str());
}
