// A module page whose class is not built yet: it shows the class name, the
// page id and "not built yet", keeps the arguments the page would get, and
// asks for the tool box as the module pages do.
#pragma once

#include "gui/framework/CMainPage.h"

#include <string>

// The constructor arguments of a module page, as the factory gives them.
struct SBrennPageArgs {
    std::string name;  // the page object's name, empty when it takes none
    int port = 0;
    int flag = 0;  // the one flag or mode number, two flags as bits 1 and 0
    int flag2 = 0;
    std::string text;  // a text argument (profile family, loop name)
};

class CBrennPlaceholderPage : public CMainPage {
public:
    CBrennPlaceholderPage(const char* className, int pageId, const SBrennPageArgs& args);

    int onCreateChild() override;
    int getPortID() override { return m_args.port + 1; }
    int isWithToolBox() override { return 1; }
    int getTopNavigationText(char* buf, size_t size) override;

    const std::string& className() const { return m_className; }
    int pageId() const { return m_iPageId; }
    const SBrennPageArgs& args() const { return m_args; }

private:
    std::string m_className;
    int m_iPageId;
    SBrennPageArgs m_args;
};
