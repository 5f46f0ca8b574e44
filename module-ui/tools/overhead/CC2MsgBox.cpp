#include "module-ui/tools/overhead/CC2MsgBox.h"

#include "gui/framework/CComboBox.h"
#include "module-ui/tools/overhead/CUint8ArrayAccess.h"
#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CC2MsgBox::CC2MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         sonetMode(p) ? "STS Path Signal label" : "HP Signal label", "C2", false);
    if (sonetMode(p))
        m_pBody->useList(ID_LABEL, pC2SonetInfo, 49);
}

CC2MsgBox::~CC2MsgBox() = default;

COhBoxFrame& CC2MsgBox::frame()
{
    return m_pBody->frame;
}

int CC2MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CC2MsgBox::onInitChild()
{
    const int ret = m_pBody->frame.onInitChild(this);
    if (frame().args().editable)
        showUnknown();
    return ret;
}

int CC2MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CC2MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    if (frame().args().editable && id >= ID_HEX && id <= ID_LABEL)
        showUnknown();
    return CMainPage::onCommand(id, code, sender);
}

int CC2MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}

// The list lacks the byte's code: the unknown item goes at its end and is
// chosen; a listed code takes it away again.
void CC2MsgBox::showUnknown()
{
    auto* combo = dynamic_cast<CComboBox*>(getChild(ID_LABEL));
    if (!combo)
        return;
    combo->delItemById(kUnknownId);
    CUint8ArrayAccess* a = frame().args().access;
    const SBoxArgs& s = frame().args();
    const int code = a ? a->Read(s.row, s.column, s.channel) : 0;
    if (combo->setCurItemById(code) == 0)
        return;
    combo->addItemByIndex(&pUnknownInfo[0], -1);
    combo->setCurItemById(kUnknownId);
}
