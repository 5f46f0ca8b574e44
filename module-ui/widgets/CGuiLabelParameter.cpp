/*
 * Presents a coded byte, or a bit field of one, as a choice among the table's meanings. Both
 * constructors build one item list, and getValue and setValue hide which of the two bindings is in
 * use. User choices and refreshes both end in showValue, which reads the engine again and selects
 * the matching item. m_bKnown remembers whether the value last shown was in the table, and so
 * whether the "Unknown" item has to be added or removed.
 */
#include "module-ui/widgets/CGuiLabelParameter.h"

#include "engine/core/Parameter.h"
#include "gui/framework/CComboBox.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

CGuiLabelParameter::CGuiLabelParameter(CUint8Parameter* parameter, const char* title, const tKnownValues* table,
                                       int count, CBoolParameter* condition)
    : CGuiParameter(parameter, title, condition), m_pByte(parameter), m_pTable(table),
      m_nCount(count < 0 || !table ? 0 : count)
{
    Init();
}

// The shift is clamped to 0 to 7 so that it stays within a byte. A null table or a negative count
// becomes a count of 0, which keeps the table loops from touching the pointer.
CGuiLabelParameter::CGuiLabelParameter(CUint8ArrayParameter* parameter, int shift, uint8_t mask, uint8_t byteIndex,
                                       const char* title, const tKnownValues* table, int count,
                                       CBoolParameter* condition)
    : CGuiParameter(parameter, title, condition), m_pArray(parameter), m_nShift(shift < 0   ? 0
                                                                                : shift > 7 ? 7
                                                                                            : shift),
      m_nMask(mask), m_nByteIndex(byteIndex), m_pTable(table), m_nCount(count < 0 || !table ? 0 : count)
{
    Init();
}

CGuiLabelParameter::~CGuiLabelParameter()
{
    // The window goes first, while the combo that destroyWindow uses still exists.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pCombo;
}

// The extra last entry is "Unknown", at index m_nCount. The combo is handed pointers into this
// vector, so it must not be resized after the combo is made.
void CGuiLabelParameter::Init()
{
    m_items.resize(static_cast<size_t>(m_nCount) + 1);
    for (int i = 0; i < m_nCount; ++i)
        m_items[static_cast<size_t>(i)] = {m_pTable[i].value, m_pTable[i].meaning};
    m_items[static_cast<size_t>(m_nCount)] = {UNKNOWN_ID, g_strLabelUnknown};
}

int CGuiLabelParameter::getValue() const
{
    if (m_pByte)
        return m_pByte->Read(getGroup());
    // Shift first, then mask: byte 0xB6 with shift 4 and mask 0x07 gives 0x0B, then 3.
    return (m_pArray->Read(m_nByteIndex, getGroup()) >> m_nShift) & m_nMask;
}

bool CGuiLabelParameter::IsKnown(uint8_t value) const
{
    return GetPos(value) < m_nCount;
}

int CGuiLabelParameter::GetPos(uint8_t value) const
{
    for (int i = 0; i < m_nCount; ++i)
        if (m_pTable[i].value == value)
            return i;
    return m_nCount;
}

bool CGuiLabelParameter::setValue(uint8_t value)
{
    if (getValue() == value)
        return false;
    return writeTransaction([&] {
        if (m_pByte) {
            m_pByte->Write(value, getGroup());
            return;
        }
        // Only the field's bits change; the others come from the byte read inside the transaction.
        // Writing 5 to 0xB6 with shift 4 and mask 0x07: the field is 0x70, clearing it leaves
        // 0x86, and adding 0x50 gives 0xD6.
        const unsigned field = static_cast<unsigned>(m_nMask) << m_nShift;
        const unsigned old = m_pArray->Read(m_nByteIndex, getGroup());
        const unsigned byte = (old & ~field) | ((static_cast<unsigned>(value & m_nMask)) << m_nShift);
        m_pArray->Write(m_nByteIndex, static_cast<uint8_t>(byte & 0xFFu), getGroup());
    });
}

// Reports only a move into or out of the table. A change from one known value to another returns
// false, and updateData still selects the new item.
bool CGuiLabelParameter::HasDataChanged()
{
    const int v = getValue();
    return m_bKnown != (v >= 0 && v <= 0xFF && IsKnown(static_cast<uint8_t>(v)));
}

// Pass relist as true whenever HasDataChanged reports true: m_bKnown is updated here either way,
// so a skipped relist would not be noticed later.
void CGuiLabelParameter::showValue(bool relist)
{
    if (!m_pCombo)
        return;
    const int v = getValue();
    const bool known = v >= 0 && v <= 0xFF && IsKnown(static_cast<uint8_t>(v));
    if (relist) {
        // Removing before adding keeps "Unknown" from being listed twice.
        m_pCombo->delItemById(UNKNOWN_ID);
        if (!known)
            m_pCombo->addItemByIndex(&m_items[static_cast<size_t>(m_nCount)], m_nCount);
    }
    m_pCombo->setCurItemById(known ? v : UNKNOWN_ID);
    m_bKnown = known;
}

int CGuiLabelParameter::onCreateChild()
{
    RECT rc{0, 0, 0, 0};
    getClientRect(&rc);
    CGuiParameter::onCreateChild();
    const int label = getLabelWidth();
    // The combo is made once and kept for later window creations; the count passed leaves out the
    // "Unknown" entry.
    if (!m_pCombo)
        m_pCombo = new CComboBox(m_pTitle, nullptr, m_nCount, m_items.data(), nullptr, nullptr, nullptr, nullptr);
    m_pCombo->createWindow(label - 5, rc.top + 1, rc.right - label, rc.bottom - rc.top - 2, CONTROL_ID, this,
                           CONTROL_STYLE, 0);
    showValue(true);
    return 0;
}

void CGuiLabelParameter::updateData()
{
    showValue(HasDataChanged());
}

int CGuiLabelParameter::onCommand(unsigned int id, unsigned int code, CWnd*)
{
    // The code is the chosen item's id. Turning away 256 and above also means the cast to a byte
    // loses nothing.
    if (id != CONTROL_ID || code >= static_cast<unsigned>(UNKNOWN_ID))
        return 0;
    setValue(static_cast<uint8_t>(code));
    showValue(HasDataChanged());
    return 0;
}

void CGuiLabelParameter::onPrint()
{
    CGuiParameter::onPrint();
    const int v = getValue();
    const int pos = v >= 0 && v <= 0xFF ? GetPos(static_cast<uint8_t>(v)) : m_nCount;
    // A table entry without a meaning prints as hexadecimal, just like an unknown value.
    if (pos < m_nCount && m_pTable[pos].meaning)
        std::printf("\t%s", m_pTable[pos].meaning);
    else
        std::printf("\t0x%02X", static_cast<unsigned>(v));
}

int CGuiLabelParameter::onDeleteChild(int deleteAll)
{
    if (m_pCombo && m_pCombo->getHwnd() != HWND_INVALID)
        m_pCombo->destroyWindow(0);
    return CGuiParameter::onDeleteChild(deleteAll);
}

int CGuiLabelParameter::destroyWindow(int flag)
{
    if (m_pCombo && m_pCombo->getHwnd() != HWND_INVALID)
        m_pCombo->destroyWindow(0);
    CGuiParameter::destroyWindow(flag);
    return 1;
}
