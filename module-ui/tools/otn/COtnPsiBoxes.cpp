/*
 * Shows one payload type byte as hex digits and as its meaning. Both boxes share the base's
 * controls, title band and showByte, and differ in where onInitChild fetches the byte for the
 * current group.
 */
#include "module-ui/tools/otn/COtnPsiBoxes.h"

#include "engine/core/Parameter.h"
#include "engine/measure/Result.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/tools/otn/OtnLabelTable.h"
#include "module-ui/widgets/CGuiObject.h"

#include <cstdio>

COtnPsiBox::COtnPsiBox(const char* name, const char* title)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title)
{
}

int COtnPsiBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kPsi, m_pTitle, false);
}

int COtnPsiBox::onPaint(CDC* dc)
{
    otnbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

void COtnPsiBox::showByte(uint8_t value, bool valid)
{
    // A byte prints as exactly two digits, 7 as "07" and 255 as "FF", so it fits with its end.
    char hex[4] = "**";
    const char* meaning = nullptr;
    if (valid) {
        std::snprintf(hex, sizeof hex, "%02X", value);
        meaning = OtnLabelMeaning(value);
    }
    setChildCaption(ID_VALUE, hex);
    // Also reached by a valid byte whose lookup gives null; its hex digits still show.
    setChildCaption(ID_DECODE, meaning ? meaning : "Unknown");
}

COtnPsiResultBox::COtnPsiResultBox(const char* title, CUint8ArrayResult* overhead, uint32_t index)
    : COtnPsiBox("Byte Analyzer", title), m_pOverhead(overhead), m_nIndex(index)
{
}

int COtnPsiResultBox::onInitChild()
{
    const uint8_t group = CGuiObject::getGroup();
    // An index outside the overhead reads as no valid byte.
    const bool valid = m_pOverhead && m_nIndex < m_pOverhead->getSize(group) && m_pOverhead->IsValid(group);
    // The result is read only when valid, which has already ruled out a null pointer and an index
    // past the end.
    showByte(valid ? m_pOverhead->Read(m_nIndex, group) : 0, valid);
    return COtnPsiBox::onInitChild();
}

COtnPsiParamBox::COtnPsiParamBox(const char* title, CUint8Parameter* payloadType)
    : COtnPsiBox("Byte Generator", title), m_pPayloadType(payloadType)
{
}

int COtnPsiParamBox::onInitChild()
{
    // There is no validity test for a parameter: its byte counts as valid whenever the object
    // exists.
    showByte(m_pPayloadType ? m_pPayloadType->Read(CGuiObject::getGroup()) : 0, m_pPayloadType != nullptr);
    return COtnPsiBox::onInitChild();
}
