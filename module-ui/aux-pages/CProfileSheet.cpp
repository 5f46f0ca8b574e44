/*
 * Builds a configuration page whose grid has one row, the profile list, which the page owns and
 * deletes itself.
 */
#include "module-ui/aux-pages/CProfileSheet.h"

#include "module-ui/engine/InternalParams.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "store/strtable/QuorStrTable.h"

#include <cstdio>

CProfileSheet::CProfileSheet(int port, const char* family)
    : CConfigGridPage("Profile"), m_family(family ? family : ""), m_pRows{&CGuiObjectGrid::g_EvilParam},
      m_pProfile(new CGuiProfile(port, m_family.c_str(), &ProfileFile, CGuiObject::getGroup()))
{
    // The slot holds a placeholder until now because m_pRows is initialised before m_pProfile,
    // which in turn needs m_family already built.
    m_pRows[0] = m_pProfile;
    m_grid.SetParameters(m_pRows, 1, 1);
}

CProfileSheet::~CProfileSheet()
{
    // The list's window goes with the grid's before the widget.
    if (getHwnd() != HWND_INVALID)
        destroyWindow(0);
    delete m_pProfile;
}

int CProfileSheet::getTopNavigationText(char* out, size_t size)
{
    std::snprintf(out, size, "%s", g_pSetupProfilesNavStr);
    return 1;
}
