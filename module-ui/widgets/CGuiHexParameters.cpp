/*
 * Shows an engine integer as hexadecimal text and writes back what the user types. The base class
 * handles the window, the keyboard and the text, while each kind supplies its width and its typed
 * read and write. A click copies the caption into the member buffer and opens the keyboard on it.
 * The keyboard's change notice takes that buffer to applyText, which parses it and goes through
 * setValue to the kind's write inside a transaction.
 */
#include "module-ui/widgets/CGuiHexParameters.h"

#include "engine/core/Parameter.h"
#include "module-ui/widgets/NumberText.h"

#include <cstdio>
#include <cstring>

CGuiHexParameter::CGuiHexParameter(CParameter* parameter, const char* title, CBoolParameter* condition, int staticId,
                                   int keyboardId, uint32_t widest, bool showEntered)
    : CGuiParameter(parameter, title, condition), m_nStaticId(staticId), m_nKeyboardId(keyboardId), m_nWidest(widest),
      m_bShowEntered(showEntered)
{
}

// The subclass part is already gone when this runs, so the pure virtual getValue and write must
// not be called from here. The destroyWindow of this class uses neither itself.
CGuiHexParameter::~CGuiHexParameter()
{
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
}

void CGuiHexParameter::printValue(char* out, size_t size) const
{
    // A 32-bit value needs at most eight digits and the terminator, well inside TEXT_SIZE.
    std::snprintf(out, size, "%lX", static_cast<unsigned long>(getValue()));
}

bool CGuiHexParameter::setValue(uint32_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { write(value); });
}

int CGuiHexParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    const RECT rc = controlRect();
    m_static.createWindow(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, m_nStaticId, this, STATIC_STYLE, 0);
    // Replaces the static's initial "0" once its window exists.
    updateData();
    return 0;
}

void CGuiHexParameter::updateData()
{
    char text[TEXT_SIZE];
    printValue(text, sizeof text);
    m_static.setCaption(text);
}

// An entry equal to the held value also ends in the reprint, because setValue returns false for
// it: with 10 held, typing 0A shows A again. When 0A is accepted as a change, m_bShowEntered keeps
// it as 0A until the caption is next rewritten; without the flag this method leaves the caption
// alone.
void CGuiHexParameter::applyText(const char* text)
{
    uint32_t value = 0;
    const bool parsed = parseUnsignedText(text, 16, m_nWidest, &value) == 0;
    if (parsed && setValue(value)) {
        if (m_bShowEntered)
            m_static.setCaption(text);
        return;
    }
    printValue(m_szText, sizeof m_szText);
    m_static.setCaption(m_szText);
}

int CGuiHexParameter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    if (static_cast<int>(id) == m_nStaticId && code == CODE_CLICKED) {
        // The shown caption, cut to the entry's room.
        m_static.getCaption(m_szText, TEXT_SIZE);
        auto* keyboard = new CHexSoftKBDDialog(m_pTitle, m_szText, TEXT_SIZE, m_nKeyboardId, this, nullptr);
        keyboard->modal(m_nKeyboardId, 0x1002, 520, 400);
    } else if (static_cast<int>(id) == m_nKeyboardId && code == EDITN_CHANGED) {
        // applyText may print the engine's value into m_szText, so it works on a copy of the
        // entry.
        char text[TEXT_SIZE];
        std::memcpy(text, m_szText, sizeof text);
        applyText(text);
    }
    return 0;
}

void CGuiHexParameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t0x%lX", static_cast<unsigned long>(getValue()));
}

int CGuiHexParameter::destroyWindow(int flag)
{
    if (m_static.getHwnd() != HWND_INVALID)
        m_static.destroyWindow(0);
    CGuiParameter::destroyWindow(flag);
    return 1;
}

int CGuiHexParameter::onDeleteChild(int deleteAll)
{
    if (m_static.getHwnd() != HWND_INVALID)
        m_static.destroyWindow(0);
    return CGuiParameter::onDeleteChild(deleteAll);
}

// ---- the kinds ----

CGuiHexUint8Parameter::CGuiHexUint8Parameter(CUint8Parameter* parameter, const char* title, CBoolParameter* condition)
    : CGuiHexParameter(parameter, title, condition, 40513, 40512, 0xFFu, true), m_pUint8(parameter)
{
}

uint32_t CGuiHexUint8Parameter::getValue() const
{
    return m_pUint8->Read(getGroup());
}

void CGuiHexUint8Parameter::write(uint32_t value)
{
    // Typed text was already held to 0xFF by applyText; a direct setValue(0x1FF) would write 0xFF.
    m_pUint8->Write(static_cast<uint8_t>(value), getGroup());
}

CGuiHexUint16Parameter::CGuiHexUint16Parameter(CUint16Parameter* parameter, const char* title)
    : CGuiHexParameter(parameter, title, nullptr, 40515, 40514, 0xFFFFu, true), m_pUint16(parameter)
{
}

uint32_t CGuiHexUint16Parameter::getValue() const
{
    return m_pUint16->Read(getGroup());
}

void CGuiHexUint16Parameter::write(uint32_t value)
{
    m_pUint16->Write(static_cast<uint16_t>(value), getGroup());
}

CGuiHexUint32Parameter::CGuiHexUint32Parameter(CUint32Parameter* parameter, const char* title)
    : CGuiHexParameter(parameter, title, nullptr, 40511, 40503, 0xFFFFFFFFu, false), m_pUint32(parameter)
{
}

uint32_t CGuiHexUint32Parameter::getValue() const
{
    return m_pUint32->Read(getGroup());
}

void CGuiHexUint32Parameter::write(uint32_t value)
{
    m_pUint32->Write(value, getGroup());
}

CGuiDualHexUint32Parameter::CGuiDualHexUint32Parameter(CUint32Parameter* first, CUint32Parameter* second,
                                                       const char* title)
    : CGuiHexUint32Parameter(first, title), m_pSecond(second)
{
}

// setValue calls this inside its transaction, so both writes belong to the same one.
void CGuiDualHexUint32Parameter::write(uint32_t value)
{
    m_pUint32->Write(value, getGroup());
    m_pSecond->Write(value, getGroup());
}
