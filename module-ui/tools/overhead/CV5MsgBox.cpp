#include "module-ui/tools/overhead/CV5MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CV5MsgBox::CV5MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         sonetMode(p) ? "VT Signal Label" : "LP Signal Label", "V5", false);
}

CV5MsgBox::~CV5MsgBox() = default;

COhBoxFrame& CV5MsgBox::frame()
{
    return m_pBody->frame;
}

int CV5MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CV5MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CV5MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CV5MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CV5MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
