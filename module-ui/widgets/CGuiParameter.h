// CGuiParameter: the base of every widget that shows and edits one engine
// parameter of its page's port. It is shown while the parameter is valid and
// its condition (if any) reads true. Every change runs one write
// transaction on the parameter's manager: the vote decides, a passed vote is
// announced to the main frame (UICODE_CHANGED | window id) before the execution, a
// refused one is recovered; a trial writes, tests without a logger and
// always recovers. User-interface thread only; each transaction waits while
// another thread's is open.
#pragma once

#include "engine/core/ParamManager.h"
#include "engine/core/WriteTransaction.h"
#include "module-ui/widgets/CGuiObject.h"

class CBoolParameter;
class CParameter;

class CGuiParameter : public CGuiObject {
public:
    // The value control's window style: visible, with a border.
    static constexpr DWORD CONTROL_STYLE = WS_VISIBLE | WS_BORDER;

    // Keeps both pointers (the engine's objects live as long as the engine).
    CGuiParameter(CParameter* parameter, const char* title, CBoolParameter* condition);
    ~CGuiParameter() override = default;

    bool IsValid() override;
    bool CanFocus() override { return true; }

    // Posts MSG_COMMAND (UICODE_CHANGED << 16 | window id, own handle) to the main
    // frame; the post's result, -1 without a frame.
    int postUpdate();

    CParameter* getParameter() const { return m_pParameter; }
    CBoolParameter* getCondition() const { return m_pCondition; }

protected:
    CParamManager* manager() const;
    // Where the value control goes in the widget's client area.
    RECT controlRect();

    // The write transaction: `writes` sets the new values; true when the
    // vote passed (then announced and executed), false when recovered.
    template <class TWrites>
    bool writeTransaction(TWrites writes)
    {
        CWriteTransaction transaction(manager(), getGroup());
        writes();
        if (!transaction.Vote())
            return false;  // the guard recovers
        postUpdate();
        transaction.Execute();
        return true;
    }
    // The trial: whether the rules would take the values now; nothing stays.
    template <class TWrites>
    bool trialTransaction(TWrites writes)
    {
        CWriteTransaction transaction(manager(), getGroup());
        writes();
        const bool passed = manager()->Test(getGroup(), nullptr);
        transaction.Recover();
        return passed;
    }

    CParameter* m_pParameter;
    CBoolParameter* m_pCondition;
};
