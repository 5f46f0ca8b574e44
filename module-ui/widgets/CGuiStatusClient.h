// CGuiStatusClient: posts every state change of a trigger to a window as
// MSG_COMMAND with first word (state << 16) | id. Runs on the tick thread
// under the trigger's lock, so it only posts.
#pragma once

#include "engine/measure/Trigger.h"

class CWnd;

class CGuiStatusClient : public CTriggerStatusClient {
public:
    // Registers with the trigger, which must outlive the client.
    CGuiStatusClient(CWnd* target, unsigned long id, CTrigger* trigger);
    ~CGuiStatusClient() override = default;

    void Update(eTriggerState state) override;

private:
    CWnd* m_pTarget;
    unsigned long m_nId;
};
