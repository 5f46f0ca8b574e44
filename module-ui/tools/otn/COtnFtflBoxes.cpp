#include "module-ui/tools/otn/COtnFtflBoxes.h"

#include "base/qolog.h"
#include "engine/core/Parameter.h"
#include "engine/core/WriteTransaction.h"
#include "engine/measure/Result.h"
#include "gui/kit-ext/CtrlEdit.h"
#include "module-ui/tools/otn/OtnByteBoxFrame.h"
#include "module-ui/widgets/CGuiObject.h"
#include "module-ui/widgets/COverheadMultiMsgBox.h"

COtnFtflBox::COtnFtflBox(const char* name, const char* title, bool editable)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pTitle(title), m_bEditable(editable)
{
}

int COtnFtflBox::onPaint(CDC* dc)
{
    otnbox::paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

void COtnFtflBox::binaryDigits(uint8_t value, char out[3])
{
    out[0] = (value & 2) ? '1' : '0';
    out[1] = (value & 1) ? '1' : '0';
    out[2] = '\0';
}

// ---- the analyser's box ----

COtnFtflResultBox::COtnFtflResultBox(const char* title, CUint8Result* forward, CUint8Result* backward)
    : COtnFtflBox("Byte Analyzer", title, false), m_pForward(forward), m_pBackward(backward)
{
}

int COtnFtflResultBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kFtflResult, m_pTitle, m_bEditable);
}

void COtnFtflResultBox::show(CUint8Result* result, int valueId, int textId)
{
    const uint8_t group = CGuiObject::getGroup();
    if (!result || !result->IsValid(group)) {
        setChildCaption(valueId, "**");
        setChildCaption(textId, "Unknown");
        return;
    }
    // The whole byte decides the meaning: 3 to 255 are reserved codes.
    const uint8_t value = result->Read(group);
    char digits[3];
    binaryDigits(value, digits);
    setChildCaption(valueId, digits);
    setChildCaption(textId, otnbox::indicationText(value < 3 ? value : 3));
}

int COtnFtflResultBox::onInitChild()
{
    show(m_pForward, ID_FORWARD_VALUE, ID_FORWARD_TEXT);
    show(m_pBackward, ID_BACKWARD_VALUE, ID_BACKWARD_TEXT);
    return COtnFtflBox::onInitChild();
}

// ---- the generator's box ----

COtnFtflParamBox::COtnFtflParamBox(const char* title, CUint8Parameter* forward, CUint8Parameter* backward)
    : COtnFtflBox("Byte Generator", title, true), m_pForward(forward), m_pBackward(backward)
{
}

int COtnFtflParamBox::onCreateChild()
{
    return otnbox::createControls(this, otnbox::kFtflParam, m_pTitle, m_bEditable);
}

void COtnFtflParamBox::show(CUint8Parameter* parameter, int valueId, int listId)
{
    if (!parameter)
        return;
    const uint8_t value = parameter->Read(CGuiObject::getGroup());
    char digits[3];
    binaryDigits(value, digits);
    setChildCaption(valueId, digits);
    setChildCurItemById(listId, value & 3);
}

int COtnFtflParamBox::onInitChild()
{
    show(m_pForward, ID_FORWARD_VALUE, ID_FORWARD_LIST);
    show(m_pBackward, ID_BACKWARD_VALUE, ID_BACKWARD_LIST);
    return COtnFtflBox::onInitChild();
}

int COtnFtflParamBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    const bool forward = id == ID_FORWARD_VALUE || id == ID_FORWARD_LIST;
    const bool backward = id == ID_BACKWARD_VALUE || id == ID_BACKWARD_LIST;
    CUint8Parameter* parameter = forward ? m_pForward : backward ? m_pBackward : nullptr;
    const bool edit = id == ID_FORWARD_VALUE || id == ID_BACKWARD_VALUE;
    if (!parameter || (edit && code != EDITN_CHANGED))
        return CMainPage::onCommand(id, code, sender);
    uint8_t value = 0;
    if (edit) {
        char text[65] = "";
        if (getChildCaption(static_cast<int>(id), text, sizeof text) != 0 || !bytebox::parseByte(text, 2, &value)) {
            quorlog(0, "OTN FTFL box: step 11 failed (edit %u)", id);
            return 0;
        }
    } else {
        value = static_cast<uint8_t>(code & 0xFF);
    }
    const uint8_t group = CGuiObject::getGroup();
    if (value != parameter->Read(group) && parameter->getManager()) {
        CWriteTransaction transaction(parameter->getManager(), group);
        parameter->Write(value, group);
        transaction.Commit();  // a refusal is rolled back
    }
    if (forward)
        show(m_pForward, ID_FORWARD_VALUE, ID_FORWARD_LIST);
    else
        show(m_pBackward, ID_BACKWARD_VALUE, ID_BACKWARD_LIST);
    return CMainPage::onCommand(id, code, sender);
}
