/*
 * Does its work while the page's window is being created, so merely opening the page saves the
 * settings.
 */
#include "module-ui/neighbours/BrennExitPage.h"

#include "module-ui/neighbours/BrennModuleSettings.h"
#include "module-ui/widgets/CGuiProfile.h"

#include <cstdio>
#include <string>

CBrennExitPage::CBrennExitPage(const char* name, int32_t* savedFlag)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSaved(savedFlag)
{
}

int CBrennExitPage::onCreateChild()
{
    CMainPage::onCreateChild();
    // A failed save is said, and the program still ends.
    if (!CGuiProfile::SaveProfile(kBrennProfileFolder, kBrennAutosaveFile, 0, 0))
        std::fprintf(stderr, "module settings %s not saved\n", BrennModuleSettingsPath().c_str());
    // Set after a failed save too: it tells that the attempt is over, not that a file was written.
    if (m_pSaved)
        *m_pSaved = 1;
    return 0;
}
