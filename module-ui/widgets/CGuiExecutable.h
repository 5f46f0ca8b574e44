// CGuiExecutable: an engine executable that tells a window about a committed
// change of the parameters it watches. It runs on whichever thread executes
// the write transaction, so it only packs the value into a command word and
// posts it: MSG_COMMAND, first word (value << 16) | id, second word 0.
#pragma once

#include "engine/core/Executable.h"

class CWnd;

class CGuiExecutable : public CExecutable {
public:
    // `block`: a full reconfiguration of the instance skips it, so it runs
    // only when its own parameter changes.
    CGuiExecutable(CWnd* target, unsigned long id, bool block);
    ~CGuiExecutable() override = default;

    // Posts the kind's word; false, and nothing posted, while disabled.
    bool Execute() override;

    CWnd* getTarget() const { return m_pTarget; }
    unsigned long getCommandId() const { return m_nId; }

    // While true every GUI executable posts nothing.
    static bool bDisabled;

protected:
    // The high half of the posted word, read now on the executing thread.
    virtual unsigned int getValueWord() = 0;

private:
    CWnd* m_pTarget;
    unsigned long m_nId;
};
