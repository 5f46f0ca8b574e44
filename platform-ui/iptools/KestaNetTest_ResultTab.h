// CKestaNetTest_ResultTab: the "Result" tab of an IP test whose results have
// layouts of their own. It holds one child, the result sub-tab (id 101)
// over its whole client area, which its subclass makes, and passes each
// maintain on to it; it draws nothing itself.
#pragma once

#include "gui/framework/CTabControl.h"

class CKestaNetTest_ResultTab : public CTabControl {
public:
    static constexpr int RESULT_TAB_ID = 101;

    CKestaNetTest_ResultTab(const char* name, int port);

    // Makes the sub-tab of getResultTabID's kind and posts a maintain to
    // itself, sub-tab or not; 0.
    int onCreateChild() override;
    // A maintain (flag 0, whatever the flag) to the sub-tab if there is one; 0.
    int onMaintain(int flag) override;

    // ---- for subclasses, in slot order ----
    // The kind of sub-tab to make; 0 here.
    virtual int getResultTabID() { return 0; }
    // The sub-tab object of a kind, its window not yet made (the template
    // makes it and owns it); none here.
    virtual CWnd* allocRetTab(int kind);
    // After the sub-tab's window was made; 0.
    virtual int onRetTabCreate(int kind);

    // The child 101, or null.
    CWnd* getCurRetTab();
    int getPortId() const { return m_iPortId; }

protected:
    const int m_iPortId;
    const int m_iRetTabId = RESULT_TAB_ID;
};
