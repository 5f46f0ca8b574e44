/*
 * Shows engine parameters in edit boxes and writes typed text back. The path is the same in each
 * kind: getValue reads the engine afresh, a show step formats the value into the edit, and
 * onCommand parses the text and passes it to setValue, which skips an unchanged value and
 * otherwise writes inside writeTransaction. No class keeps a copy of the value; some store the
 * limits, because a change of them calls for a new edit. The fixed kinds share onCreateChild and
 * onCommand and supply getLimits and updateData.
 */
#include "module-ui/widgets/CGuiNumberParameters.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CDC.h"
#include "module-ui/widgets/NumberText.h"

#include <algorithm>
#include <cstdio>

namespace {

// Between the edit and its unit, and after the unit.
constexpr int kUnitGap = 4;

// The cast matches %lu whatever type uint32_t is on the platform. The longest text, 4294967295,
// takes 11 bytes with its terminator, so the callers' 16 suffice.
void printUnsigned(char* out, size_t size, uint32_t value)
{
    std::snprintf(out, size, "%lu", static_cast<unsigned long>(value));
}

}  // namespace

// ---- CGuiUint8Parameter ----

CGuiUint8Parameter::CGuiUint8Parameter(CUint8Parameter* parameter, const char* title, CBoolParameter* condition)
    : CGuiEditParameter(parameter, title, condition, CONTROL_ID), m_pUint8(parameter)
{
}

uint8_t CGuiUint8Parameter::getValue() const
{
    return m_pUint8->Read(getGroup());
}

// False tells onCommand to put the engine's value back in the edit. The early return avoids a
// transaction that would change nothing.
bool CGuiUint8Parameter::setValue(uint8_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { m_pUint8->Write(value, getGroup()); });
}

void CGuiUint8Parameter::showValue()
{
    char text[16];
    printUnsigned(text, sizeof text, getValue());
    setText(text);
}

int CGuiUint8Parameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    // The masks keep the low 8 bits. HasDataChanged and updateData use the same mask; a difference
    // between them could look like new limits at each refresh.
    m_nMin = m_pUint8->getMin(getGroup()) & 0xFFu;
    m_nMax = m_pUint8->getMax(getGroup()) & 0xFFu;
    const uint32_t limits[2] = {m_nMin, m_nMax};
    makeEdit(EEDIT_NUMEDIT, limits);
    showValue();
    return 0;
}

bool CGuiUint8Parameter::HasDataChanged()
{
    return m_nMin != (m_pUint8->getMin(getGroup()) & 0xFFu) || m_nMax != (m_pUint8->getMax(getGroup()) & 0xFFu);
}

void CGuiUint8Parameter::updateData()
{
    showValue();
    // The edit gets its limits from makeEdit, so new ones need a new edit, and that edit needs its
    // text again. Storing them ends the difference HasDataChanged sees.
    if (HasDataChanged()) {
        m_nMin = m_pUint8->getMin(getGroup()) & 0xFFu;
        m_nMax = m_pUint8->getMax(getGroup()) & 0xFFu;
        const uint32_t limits[2] = {m_nMin, m_nMax};
        makeEdit(EEDIT_NUMEDIT, limits);
        showValue();
    }
}

int CGuiUint8Parameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != CONTROL_ID)
        return 0;
    char text[QUOREDIT_TEXT_SIZE];
    readText(text, sizeof text);
    uint32_t value = 0;
    // setValue runs only after a successful parse, and the bound 0xFF makes the cast lossless:
    // "300" is refused, "200" goes on, and 200 typed over a held 200 gives false and is shown
    // again.
    if (parseUnsignedText(text, 10, 0xFF, &value) != 0 || !setValue(static_cast<uint8_t>(value)))
        showValue();
    return 0;
}

void CGuiUint8Parameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%lu", static_cast<unsigned long>(getValue()));
}

CGuiDualUint8Parameter::CGuiDualUint8Parameter(CUint8Parameter* first, CUint8Parameter* second, const char* title)
    : CGuiUint8Parameter(first, title, nullptr), m_pSecond(second)
{
}

// Reached through the base class's onCommand. A single transaction holds both writes, so the pair
// is not split over two.
bool CGuiDualUint8Parameter::setValue(uint8_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] {
        m_pUint8->Write(value, getGroup());
        m_pSecond->Write(value, getGroup());
    });
}

// ---- CGuiFixedUnsignedParameter ----

CGuiFixedUnsignedParameter::CGuiFixedUnsignedParameter(CParameter* parameter, const char* title,
                                                       CBoolParameter* condition, int controlId, eEdit_type type,
                                                       int radix)
    : CGuiEditParameter(parameter, title, condition, controlId), m_type(type), m_nRadix(radix)
{
}

int CGuiFixedUnsignedParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    // An edit from an earlier call is kept and placed again, still with the limits it was made
    // with; getLimits is asked when there is none.
    if (!m_pEdit) {
        uint32_t limits[2];
        getLimits(limits);
        makeEdit(m_type, limits);
    } else {
        placeEdit();
    }
    updateData();
    return 0;
}

int CGuiFixedUnsignedParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (static_cast<int>(id) != getControlId())
        return 0;
    char text[QUOREDIT_TEXT_SIZE];
    readText(text, sizeof text);
    uint32_t value = 0;
    // getWidest bounds the text by the field's width: a 4-bit binary field takes "1010" as 10 and
    // refuses "10000", since 16 is above 15.
    if (parseUnsignedText(text, m_nRadix, getWidest(), &value) != 0 || !setValue(value))
        updateData();
    return 0;
}

// ---- CGuiUint32Parameter ----

CGuiUint32Parameter::CGuiUint32Parameter(CUint32Parameter* parameter, const char* title)
    : CGuiFixedUnsignedParameter(parameter, title, nullptr, CONTROL_ID, EEDIT_NUMEDIT, 10), m_pUint32(parameter)
{
}

uint32_t CGuiUint32Parameter::getValue() const
{
    return m_pUint32->Read(getGroup());
}

bool CGuiUint32Parameter::setValue(uint32_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { m_pUint32->Write(value, getGroup()); });
}

void CGuiUint32Parameter::getLimits(uint32_t limits[2]) const
{
    limits[0] = m_pUint32->getMin(getGroup());
    limits[1] = m_pUint32->getMax(getGroup());
}

void CGuiUint32Parameter::updateData()
{
    char text[16];
    printUnsigned(text, sizeof text, getValue());
    setText(text);
}

void CGuiUint32Parameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%lu", static_cast<unsigned long>(getValue()));
}

// ---- CGuiBinaryUint8Parameter ----

CGuiBinaryUint8Parameter::CGuiBinaryUint8Parameter(CUint8Parameter* parameter, const char* title, uint8_t bits,
                                                   CBoolParameter* condition)
    : CGuiFixedUnsignedParameter(parameter, title, condition, CONTROL_ID, EEDIT_BINEDIT, 2), m_pUint8(parameter),
      m_nBits(bits < 1   ? 1
              : bits > 8 ? 8
                         : bits)
{
}

uint8_t CGuiBinaryUint8Parameter::getValue() const
{
    return m_pUint8->Read(getGroup());
}

bool CGuiBinaryUint8Parameter::setValue(uint32_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { m_pUint8->Write(static_cast<uint8_t>(value), getGroup()); });
}

// These count digits, not values. The constructor holds m_nBits to 1 to 8, so 0 bits give {1, 1}
// and 12 give {1, 8}.
void CGuiBinaryUint8Parameter::getLimits(uint32_t limits[2]) const
{
    limits[0] = 1;
    limits[1] = m_nBits;
}

void CGuiBinaryUint8Parameter::updateData()
{
    // Eight digits and the terminator; m_nBits cannot exceed 8.
    char text[9];
    setText(uint8ToBstr(text, getValue(), m_nBits, sizeof text));
}

void CGuiBinaryUint8Parameter::onPrint()
{
    CGuiParameter::onPrint();
    char text[9];
    std::printf("\t0b%s", uint8ToBstr(text, getValue(), m_nBits, sizeof text));
}

// ---- CGuiBinaryUint32Parameter ----

CGuiBinaryUint32Parameter::CGuiBinaryUint32Parameter(CUint32Parameter* parameter, const char* title)
    : CGuiFixedUnsignedParameter(parameter, title, nullptr, CONTROL_ID, EEDIT_BINEDIT, 2), m_pUint32(parameter)
{
}

uint32_t CGuiBinaryUint32Parameter::getValue() const
{
    return m_pUint32->Read(getGroup());
}

bool CGuiBinaryUint32Parameter::setValue(uint32_t value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { m_pUint32->Write(value, getGroup()); });
}

void CGuiBinaryUint32Parameter::getLimits(uint32_t limits[2]) const
{
    limits[0] = 1;
    limits[1] = 32;
}

void CGuiBinaryUint32Parameter::updateData()
{
    char text[33];
    setText(uint32ToBstr(text, getValue(), 32, sizeof text));
}

void CGuiBinaryUint32Parameter::onPrint()
{
    CGuiParameter::onPrint();
    char text[33];
    std::printf("\t0b%s", uint32ToBstr(text, getValue(), 32, sizeof text));
}

// ---- CGuiFloatParameter ----

CGuiFloatParameter::CGuiFloatParameter(CFloatParameter* parameter, const char* title)
    : CGuiEditParameter(parameter, title, nullptr, CONTROL_ID), m_pFloat(parameter)
{
}

float CGuiFloatParameter::getValue() const
{
    return m_pFloat->Read(getGroup());
}

bool CGuiFloatParameter::setValue(float value)
{
    if (value == getValue())
        return false;
    return writeTransaction([&] { m_pFloat->Write(value, getGroup()); });
}

void CGuiFloatParameter::showValue()
{
    char text[64];
    // The width of 4 is met by the shortest result: 0.5 gives "0.50". The largest float has 39
    // digits before the point, which the 64 bytes hold with room.
    std::snprintf(text, sizeof text, "%04.2f", static_cast<double>(getValue()));
    setText(text);
}

int CGuiFloatParameter::onCreateChild()
{
    CGuiParameter::onCreateChild();
    if (!m_pEdit) {
        m_fMin = m_pFloat->getMin(getGroup());
        m_fMax = m_pFloat->getMax(getGroup());
        const float limits[2] = {m_fMin, m_fMax};
        makeEdit(EEDIT_FLOATEDIT, limits);
    } else {
        placeEdit();
    }
    showValue();
    return 0;
}

// Measures the unit in the window's own device context, hence 0 without a window. A text 30 pixels
// wide gives 38.
int CGuiFloatParameter::unitWidth()
{
    if (!m_pUnit || getHwnd() == HWND_INVALID)
        return 0;
    HDC dc = GetClientDC(getHwnd());
    SIZE size{0, 0};
    GetTextExtent(dc, m_pUnit, -1, &size);
    ReleaseDC(dc);
    // A gap on either side of the text.
    return static_cast<int>(size.cx) + 2 * kUnitGap;
}

// With a control from 100 to 200 and a unit width of 38 the edit ends at 162. The max keeps the
// right edge from passing the left one when the unit is wider than the control.
RECT CGuiFloatParameter::editRect()
{
    RECT rc = controlRect();
    rc.right = std::max(rc.left, rc.right - unitWidth());
    return rc;
}

int CGuiFloatParameter::onPaint(CDC* dc)
{
    CGuiEditParameter::onPaint(dc);
    if (!m_pUnit)
        return 0;
    const RECT control = controlRect();
    // Starts one gap after the edit: with the edit ending at 162 of 200, the text starts at 166
    // and has 34 pixels, 30 for itself and 4 for the closing gap.
    RECT rc{editRect().right + kUnitGap, control.top, control.right, control.bottom};
    dc->setBkMode(BM_TRANSPARENT);
    dc->setTextColor(m_nLabelColour);
    dc->drawText(m_pUnit, -1, &rc, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    return 0;
}

void CGuiFloatParameter::updateData()
{
    // The limits are compared exactly and stored along with the new edit; left unstored, they
    // would differ again at the next refresh and make another one.
    if (m_fMin != m_pFloat->getMin(getGroup()) || m_fMax != m_pFloat->getMax(getGroup())) {
        // New limits: a new edit carries them to the keyboard.
        m_fMin = m_pFloat->getMin(getGroup());
        m_fMax = m_pFloat->getMax(getGroup());
        const float limits[2] = {m_fMin, m_fMax};
        makeEdit(EEDIT_FLOATEDIT, limits);
    }
    showValue();
}

int CGuiFloatParameter::onCommand(unsigned int id, unsigned int, CWnd*)
{
    if (id != CONTROL_ID)
        return 0;
    char text[QUOREDIT_TEXT_SIZE];
    readText(text, sizeof text);
    float value = 0;
    if (parseFloatText(text, &value) != 0 || !setValue(value))
        showValue();
    return 0;
}

// Same format as the edit, so the dump and the page agree.
void CGuiFloatParameter::onPrint()
{
    CGuiParameter::onPrint();
    std::printf("\t%04.2f", static_cast<double>(getValue()));
}
