#include "module-ui/tools/overhead/CS1MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CS1MsgBox::CS1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable}, "Sync Status",
                                         "S1", true);
    if (sonetMode(p))
        m_pBody->useList(ID_STATUS_TEXT, pS1SonetInfo, 16);
}

CS1MsgBox::~CS1MsgBox() = default;

COhBoxFrame& CS1MsgBox::frame()
{
    return m_pBody->frame;
}

int CS1MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CS1MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CS1MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CS1MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CS1MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
