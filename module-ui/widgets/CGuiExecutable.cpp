#include "module-ui/widgets/CGuiExecutable.h"

#include "gui/framework/CWnd.h"

bool CGuiExecutable::bDisabled = false;

CGuiExecutable::CGuiExecutable(CWnd* target, unsigned long id, bool block) : m_pTarget(target), m_nId(id)
{
    if (block)
        setBlockInReconfig();
}

bool CGuiExecutable::Execute()
{
    if (bDisabled)
        return false;
    // The value as it was when the transaction executed, whatever comes later.
    const unsigned int word = (getValueWord() << 16) | (m_nId & 0xFFFF);
    return CWnd::postWndMessage(m_pTarget, MSG_COMMAND, word, 0) == 0;
}
