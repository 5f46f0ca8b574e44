// The PDH Tools and DS1/3 Tools menus of a port and their Jitter & Wander
// menus: pages of large skin buttons, one per tool. A press opens the tool's
// page above the menu when the port's setup allows the tool, else shows the
// reason in an "Error" box and changes nothing. User-interface thread only.
#pragma once

#include "module-ui/tools/pdh/ToolsMenuRows.h"
#include "module-ui/widgets/CToolsMenuPage.h"

class CBrennToolsMenu : public CToolsMenuPage {
public:
    // Lays out and makes the menu's buttons; -1 when they cannot be made.
    int onCreateChild() override;
    // A press of a button of the menu (code 0); everything else is ignored. 0.
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;
    int getTopNavigationText(char* buf, size_t size) override;

protected:
    CBrennToolsMenu(const char* name, int port, EToolsMenu menu);

private:
    EToolsMenu m_eMenu;
};

class CBrennPdhTools : public CBrennToolsMenu {
public:
    CBrennPdhTools(const char* name, int port) : CBrennToolsMenu(name, port, kPdhMenu) {}
};

class CBrennDs13Tools : public CBrennToolsMenu {
public:
    CBrennDs13Tools(const char* name, int port) : CBrennToolsMenu(name, port, kDs13Menu) {}
};

class CBrennPdhJitWanTools : public CBrennToolsMenu {
public:
    CBrennPdhJitWanTools(const char* name, int port) : CBrennToolsMenu(name, port, kPdhJitWanMenu) {}
};

class CBrennDs13JitWanTools : public CBrennToolsMenu {
public:
    CBrennDs13JitWanTools(const char* name, int port) : CBrennToolsMenu(name, port, kDs13JitWanMenu) {}
};
