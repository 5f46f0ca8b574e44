/*
 * Forwards the page's creation, filling, commands and timers to the frame inside the body, and
 * falls back to the main page for what the frame leaves. The body is built with the page and lives
 * as long as it does.
 */
#include "module-ui/tools/overhead/CByteBox.h"

#include "module-ui/tools/overhead/OhBoxBody.h"

using namespace ohbox;

CByteBox::CByteBox(const char* title, const SBoxArgs& args, const char* description, const char* box, bool thruRow)
    : CMainPage(title, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)),
      m_pBody(std::make_unique<CBoxBody>(args, description, box, thruRow))
{
}

CByteBox::~CByteBox() = default;

COhBoxFrame& CByteBox::frame()
{
    return m_pBody->frame;
}

int CByteBox::onCreateChild()
{
    return m_pBody->frame.onCreateChild(this);
}

int CByteBox::onInitChild()
{
    return m_pBody->frame.onInitChild(this);
}

int CByteBox::onPaint(CDC* dc)
{
    paintTitleBand(this, dc);
    return CMainPage::onPaint(dc);
}

int CByteBox::onCommand(unsigned int id, unsigned int code, CWnd* sender)
{
    // Zero from the frame means the command is taken, whereas its onTimer reports a taken timer
    // with a non-zero answer.
    if (!m_pBody->frame.onCommand(this, id, code))
        return 0;
    return CMainPage::onCommand(id, code, sender);
}

int CByteBox::onTimer(int id)
{
    if (m_pBody->frame.onTimer(this, id))
        return 0;
    return CMainPage::onTimer(id);
}
