// The SDH/SONET Tools menu of a port and its Jitter & Wander menu: pages of
// large skin buttons, one per tool. A press opens the tool's page above the
// menu, does nothing when the signal has no SDH/SONET layer for the tool, or
// shows the reason in an "Error" box and changes nothing. User-interface
// thread only.
#pragma once

#include "module-ui/tools/sdh/SdhMenuRows.h"
#include "module-ui/widgets/CToolsMenuPage.h"

class CBrennSdhMenu : public CToolsMenuPage {
public:
    // Lays out and makes the menu's buttons; -1 when they cannot be made.
    int onCreateChild() override;
    // A press of a button of the menu (code 0); everything else is ignored. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;

protected:
    CBrennSdhMenu(const char* name, int port, ESdhMenu menu);

private:
    ESdhMenu m_eMenu;
};

class CBrennSdhTools : public CBrennSdhMenu {
public:
    CBrennSdhTools(const char* name, int port) : CBrennSdhMenu(name, port, kSdhToolsMenu) {}
};

class CBrennSdhJitWanTools : public CBrennSdhMenu {
public:
    CBrennSdhJitWanTools(const char* name, int port) : CBrennSdhMenu(name, port, kSdhJitWanMenu) {}
};
