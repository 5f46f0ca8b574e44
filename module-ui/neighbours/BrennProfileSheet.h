// Stand-in of the module's profiles page (41117) until its subsystem builds
// it: one profile list of the port's family over the whole page, bound to
// the engine's profile name.
#pragma once

#include "gui/framework/CMainPage.h"

#include <string>

class CGuiProfile;

class CBrennProfileSheet : public CMainPage {
public:
    static constexpr int PAGE_ID = 41117;
    static constexpr int LIST_ID = 90;

    // `directory`: the family's profile folder below the module directory.
    CBrennProfileSheet(int port, const std::string& directory);
    ~CBrennProfileSheet() override;

    int destroyWindow(int erase) override;
    int onCreateChild() override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    CGuiProfile* getProfile() const { return m_pProfile; }
    const std::string& getDirectory() const { return m_directory; }

private:
    std::string m_directory;
    CGuiProfile* m_pProfile;
};
