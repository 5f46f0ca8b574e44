#include "module-ui/tools/otn/COtnBeiBoxes.h"

#include "engine/measure/Result.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/tools/overhead/OhBoxFrame.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

namespace {

// The n bits of the byte at shift as digits; "**" for no byte.
void showBits(CMainPage* box, int id, const uint8_t* byte, int shift, int n)
{
    char bits[9] = "**";
    if (byte)
        ohbox::bin2Str(static_cast<unsigned>(*byte >> shift), bits, n);
    box->setChildCaption(id, bits);
}

// Bits 6 to 8 as digits and their meaning in the status table.
void showStatus(CMainPage* box, const uint8_t* byte, const _QUORCTRL_COMBOBOXITEM* table)
{
    showBits(box, COtnBeiBox::ID_STAT, byte, 0, 3);
    box->setChildCaption(COtnBeiBox::ID_STAT_TEXT, byte ? table[*byte & 7].text : "Unknown");
}

}  // namespace

COtnBeiBox::COtnBeiBox(const char* caption, const char* byteName)
    : CMainPage(caption, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pByteName(byteName)
{
}

int COtnBeiBox::onPaint(CDC* dc)
{
    otnbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

COtnBeiResultBoxBase::COtnBeiResultBoxBase(const char* byteName, CUint8ArrayResult* overhead, uint32_t index)
    : COtnBeiBox("Byte Analyzer", byteName), m_pOverhead(overhead), m_nIndex(index)
{
}

bool COtnBeiResultBoxBase::readByte(uint8_t* byte) const
{
    const uint8_t group = CGuiObject::getGroup();
    if (!m_pOverhead || m_nIndex >= m_pOverhead->getSize(group) || !m_pOverhead->IsValid(group))
        return false;
    *byte = m_pOverhead->Read(m_nIndex, group);
    return true;
}

int COtnBeiResultBoxBase::onInitChild()
{
    uint8_t value = 0;
    const uint8_t* byte = readByte(&value) ? &value : nullptr;
    char hex[4] = "**";
    if (byte)
        std::snprintf(hex, sizeof hex, "%02X", *byte);
    setChildCaption(ID_VALUE, hex);
    showBits(this, ID_BEI, byte, 4, 4);
    showBits(this, ID_BDI, byte, 3, 1);
    showLowBits(byte);
    return COtnBeiBox::onInitChild();
}

int COtnSmBeiResultBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kSmBei, m_pByteName, false);
}

void COtnSmBeiResultBox::showLowBits(const uint8_t* byte)
{
    showBits(this, ID_IAE, byte, 2, 1);
    showBits(this, ID_RESERVED, byte, 0, 2);
}

int COtnPmBeiResultBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kPmBei, m_pByteName, false);
}

void COtnPmBeiResultBox::showLowBits(const uint8_t* byte)
{
    showStatus(this, byte, otnbox::pCbPmRequest);
}

int COtnTcmBeiResultBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kTcmBei, m_pByteName, false);
}

void COtnTcmBeiResultBox::showLowBits(const uint8_t* byte)
{
    showStatus(this, byte, otnbox::pCbTcmRequest);
}
