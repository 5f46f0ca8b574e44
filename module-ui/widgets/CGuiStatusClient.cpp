/*
 * Packs a trigger state and an id into one message word.
 */
#include "module-ui/widgets/CGuiStatusClient.h"

#include "gui/framework/CWnd.h"

CGuiStatusClient::CGuiStatusClient(CWnd* target, unsigned long id, CTrigger* trigger)
    : CTriggerStatusClient(trigger), m_pTarget(target), m_nId(id)
{
}

void CGuiStatusClient::Update(eTriggerState state)
{
    // State 2 with id 5 gives 0x00020005; the masks keep either half out of the other.
    const unsigned int word = ((static_cast<unsigned int>(state) & 0xFFFF) << 16) | (m_nId & 0xFFFF);
    CWnd::postWndMessage(m_pTarget, MSG_COMMAND, word, 0);
}
