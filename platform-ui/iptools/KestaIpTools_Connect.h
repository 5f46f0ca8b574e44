// CKestaIpTools_Connect: the Status tab of the IP tools page. It holds the
// one connection-status tab of the port's mode (read at creation) over its
// whole area and hands it every maintain message at once, so the status
// follows each network report of the port. A port without a network client
// gets an empty tab.
#pragma once

#include "platform-ui/iptools/KestaIpTools_Base.h"

class CKestaIpTools_Connect : public CKestaIpTools_Base {
public:
    CKestaIpTools_Connect(const char* name, int port);

    int onCreateChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    virtual int createPPPoEStatusUI();
    virtual int createINET4StatusUI();
    virtual int createINET6StatusUI();
    virtual int createDialUpStatusUI();

    CWnd* getStatusTab() const { return m_pStatusTab; }

private:
    int createStatusTab(CKestaIpTools_Base* tab, int id);

    CWnd* m_pStatusTab = nullptr;  // a child window: deleted with the tab
};
