/*
 * Builds the body for the G1 rows and passes the page's events to its frame, with the main page as
 * the fallback. The port is resolved once, and the same value picks the naming of the description
 * and goes into the arguments.
 */
#include "module-ui/tools/overhead/CG1MsgBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"
#include "module-ui/tools/overhead/OhBoxLists.h"
#include "module-ui/tools/sdh/SdhToolRows.h"

using namespace ohbox;

CG1MsgBox::CG1MsgBox(int port, const char* title, const char* byteName, CUint8ArrayAccess* access, int row, int column,
                     int channel, bool editable)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr))
{
    const int p = sdhtools::portOf(port);
    m_pBody = std::make_unique<CBoxBody>(SBoxArgs{p, byteName, access, row, column, channel, editable},
                                         sonetMode(p) ? "STS Path Status" : "HP Status", "G1", false);
}

CG1MsgBox::~CG1MsgBox() = default;

COhBoxFrame& CG1MsgBox::frame()
{
    return m_pBody->frame;
}

int CG1MsgBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CG1MsgBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CG1MsgBox::onPaint(CDC* dc)
{
    // The title band is drawn before the main page does its own painting.
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CG1MsgBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // A command the frame takes ends here with 0; any other answer sends it on to the main page.
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CG1MsgBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
