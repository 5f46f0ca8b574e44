// A tools menu of a port: a page of large skin buttons, one per tool, shown
// with the tool box. A menu that refuses a press shows its reason in the box
// ERROR_DIALOG_ID. User-interface thread only.
#pragma once

#include "gui/framework/CMainPage.h"

class CToolsMenuPage : public CMainPage {
public:
    static constexpr int ERROR_DIALOG_ID = 43000;

    int isWithToolBox() override { return 1; }

    int getPort() const { return m_iPort; }

protected:
    CToolsMenuPage(const char* name, int port)
        : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_iPort(port)
    {
    }

    const int m_iPort;
};
