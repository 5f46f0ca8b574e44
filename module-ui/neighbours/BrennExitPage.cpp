#include "module-ui/neighbours/BrennExitPage.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "module-ui/engine/ModulePath.h"
#include "module-ui/neighbours/BrennModuleSettings.h"

#include <cstdio>
#include <string>

CBrennExitPage::CBrennExitPage(const char* name, int32_t* savedFlag)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pSaved(savedFlag)
{
}

int CBrennExitPage::onCreateChild()
{
    CMainPage::onCreateChild();
    const std::string path = BrennModuleSettingsPath();
    // A failed save is said, and the program still ends.
    if (ppParameterManager[0] == nullptr || !CreatePath(kBrennProfileFolder) ||
        !ppParameterManager[0]->Save(path.c_str(), 0))
        std::fprintf(stderr, "module settings %s not saved\n", path.c_str());
    if (m_pSaved)
        *m_pSaved = 1;
    return 0;
}
