/*
 * Starts the engine from onCreateChild and polls it by timer until it no longer runs; finish()
 * then loads the saved settings and raises the owner's flag. m_bStarted and m_bDone keep the start
 * and the finish from happening twice.
 */
#include "module-ui/neighbours/BrennInitPage.h"

#include "engine/core/AppParamManager.h"
#include "engine/core/ParamManager.h"
#include "gui/framework/CStatic.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/neighbours/BrennModuleSettings.h"

#include <cstdio>
#include <string>
#include <unistd.h>

CBrennInitPage::CBrennInitPage(const char* name, int32_t* loadedFlag)
    : CMainPage(name, 0, static_cast<const _QUOR_CTRLDATA*>(nullptr)), m_pLoaded(loadedFlag)
{
}

int CBrennInitPage::onCreateChild()
{
    CMainPage::onCreateChild();
    m_pState = new CStatic(m_bDone ? "Done" : "Initializing", nullptr);
    if (!m_pState->createWindow(40, 300, 240, 30, IDC_STATE, this, WS_VISIBLE, 0)) {
        delete m_pState;
        m_pState = nullptr;
    }
    if (!m_bStarted && engine != nullptr) {
        m_bStarted = true;
        engine->Start(nullptr);
    }
    setTimer(TIMER_POLL, 10);
    return 0;
}

int CBrennInitPage::onTimer(int timerId)
{
    if (timerId != TIMER_POLL)
        return CMainPage::onTimer(timerId);
    // A null engine counts as finished, so the page completes at its first tick.
    if (!m_bDone && (engine == nullptr || !engine->IsRunning()))
        finish();
    return 0;
}

void CBrennInitPage::finish()
{
    m_bDone = true;
    killTimer(TIMER_POLL);
    if (m_pState)
        m_pState->setCaption("Done");
    // A missing settings file is passed over silently; a file that exists but fails to load is
    // reported. Neither case holds back the loaded flag.
    const std::string path = BrennModuleSettingsPath();
    if (ppParameterManager[0] != nullptr && access(path.c_str(), F_OK) == 0 &&
        !ppParameterManager[0]->Load(path.c_str(), 0, true))
        std::fprintf(stderr, "module settings %s not loaded\n", path.c_str());
    if (m_pLoaded)
        *m_pLoaded = 1;
}
