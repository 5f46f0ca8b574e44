// CProfileSheet: the Profiles page (41117): the port's profile list of one
// family (a folder of its own below the module directory) as the page's one
// grid row, with the module's common tool box. The current profile's name
// is one for the whole program.
#pragma once

#include "module-ui/widgets/CConfigGridPage.h"

#include <string>

class CGuiProfile;

class CProfileSheet : public CConfigGridPage {
public:
    static constexpr int PAGE_ID = 41117;

    CProfileSheet(int port, const char* family);
    ~CProfileSheet() override;

    int getTopNavigationText(char* out, size_t size) override;
    int isWithToolBox() override { return 1; }

    CGuiProfile* getProfile() const { return m_pProfile; }
    const std::string& getFamily() const { return m_family; }

private:
    std::string m_family;
    CGuiObject* m_pRows[1];
    CGuiProfile* m_pProfile;
};
