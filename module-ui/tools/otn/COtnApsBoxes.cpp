#include "module-ui/tools/otn/COtnApsBoxes.h"

#include "base/qolog.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The list and text of bits 5 to 8, by the bit's mask.
struct SApsBit {
    uint8_t mask;
    int list, text;
    const _QUORCTRL_COMBOBOXITEM* items;
};
const SApsBit kBits[] = {
    {0x08, COtnApsBox::ID_A_LIST, COtnApsBox::ID_A_TEXT, otnbox::pCbA},
    {0x04, COtnApsBox::ID_B_LIST, COtnApsBox::ID_B_TEXT, otnbox::pCbB},
    {0x02, COtnApsBox::ID_C_LIST, COtnApsBox::ID_C_TEXT, otnbox::pCbC},
    {0x01, COtnApsBox::ID_D_LIST, COtnApsBox::ID_D_TEXT, otnbox::pCbD},
};

void showDigits(CMainPage* box, uint8_t byte)
{
    char hex[4], bits[9];
    std::snprintf(hex, sizeof hex, "%02X", byte);
    ohbox::bin2Str(byte >> 4, bits, 4);
    box->setChildCaption(COtnApsBox::ID_VALUE, hex);
    box->setChildCaption(COtnApsBox::ID_REQUEST_BITS, bits);
}

// The digits of the base up to the first other character; false for a text
// that starts with none.
bool parse(const char* text, int base, unsigned* value)
{
    char* end = nullptr;
    const unsigned long v = std::strtoul(text, &end, base);
    if (end == text || *text == '-' || *text == '+' || *text == ' ')
        return false;
    *value = static_cast<unsigned>(v & 0xFF);
    return true;
}

}  // namespace

COtnApsBox::COtnApsBox(const char* caption, const char* byteName, bool editable)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pByteName(byteName), m_bEditable(editable)
{
}

int COtnApsBox::onPaint(CDC* dc)
{
    otnbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

// ---- the analyser's box ----

COtnApsResultBox::COtnApsResultBox(const char* byteName, CUint8ArrayResult* overhead, uint32_t index)
    : COtnApsBox("Byte Analyzer", byteName, false), m_pOverhead(overhead), m_nIndex(index)
{
}

int COtnApsResultBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kApsResult, m_pByteName, m_bEditable);
}

int COtnApsResultBox::onInitChild()
{
    const uint8_t group = CGuiObject::getGroup();
    const bool valid = m_pOverhead && m_nIndex < m_pOverhead->getSize(group) && m_pOverhead->IsValid(group);
    if (valid) {
        const uint8_t byte = m_pOverhead->Read(m_nIndex, group);
        showDigits(this, byte);
        setChildCaption(ID_REQUEST_TEXT, otnbox::pCbRequest[byte >> 4].text);
        for (const SApsBit& b : kBits)
            setChildCaption(b.text, b.items[(byte & b.mask) ? 1 : 0].text);
    } else {
        setChildCaption(ID_VALUE, "**");
        setChildCaption(ID_REQUEST_BITS, "**");
        setChildCaption(ID_REQUEST_TEXT, "Unknown");
        for (const SApsBit& b : kBits)
            setChildCaption(b.text, "Unknown");
    }
    return COtnApsBox::onInitChild();
}

// ---- the generator's box ----

COtnApsParamBox::COtnApsParamBox(const char* byteName, CUint8MultiArrayParameter* overhead, uint32_t row,
                                 uint32_t column)
    : COtnApsBox("Byte Generator", byteName, true), m_pOverhead(overhead), m_nRow(row), m_nColumn(column)
{
}

int COtnApsParamBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kApsParam, m_pByteName, m_bEditable);
}

void COtnApsParamBox::show(uint8_t byte)
{
    showDigits(this, byte);
    setChildCurItemById(ID_REQUEST_LIST, byte >> 4);
    for (const SApsBit& b : kBits)
        setChildCurItemById(b.list, (byte & b.mask) ? 1 : 0);
}

int COtnApsParamBox::onInitChild()
{
    if (m_pOverhead)
        show(m_pOverhead->Read(m_nRow, m_nColumn, CGuiObject::getGroup()));
    return COtnApsBox::onInitChild();
}

int COtnApsParamBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pOverhead)
        return CMainPage::onCommand(id, code, sender);
    const uint8_t group = CGuiObject::getGroup();
    const uint8_t byte = m_pOverhead->Read(m_nRow, m_nColumn, group);
    int next = -1;
    if ((id == ID_VALUE || id == ID_REQUEST_BITS) && code == EDITN_CHANGED) {
        char text[65] = "";
        unsigned value = 0;
        const bool hex = id == ID_VALUE;
        if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0 || !parse(text, hex ? 16 : 2, &value)) {
            quorlog(6, "done!(ret=%d)", 11);
            return 0;
        }
        next = hex ? static_cast<int>(value) : (byte & 0x0F) | ((value << 4) & 0xF0);
    } else if (id == ID_REQUEST_LIST) {
        next = (byte & 0x0F) | ((code << 4) & 0xF0);
    } else {
        for (const SApsBit& b : kBits)
            if (id == static_cast<unsigned>(b.list))
                next = (byte & ~b.mask) | ((code & 1) ? b.mask : 0);
    }
    if (next >= 0) {
        if (next != byte && m_pOverhead->getManager()) {
            CWriteTransaction transaction(m_pOverhead->getManager(), group);
            m_pOverhead->Write(m_nRow, m_nColumn, static_cast<uint8_t>(next), group);
            transaction.Commit();  // a refusal is rolled back
        }
        show(m_pOverhead->Read(m_nRow, m_nColumn, group));
    }
    return CMainPage::onCommand(id, code, sender);
}
