#include "module-ui/tools/overhead/CN1MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CN1MsgBox::CN1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         sonetMode(p) ? "P-TCM" : "HP-TCM", "N1", false);
}

CN1MsgBox::~CN1MsgBox() = default;

COhBoxFrame& CN1MsgBox::frame()
{
    return m_pBody->frame;
}

int CN1MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CN1MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CN1MsgBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CN1MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CN1MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
