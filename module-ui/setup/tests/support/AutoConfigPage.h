// The setup page whose Auto-config sheet binds a test engine's objects
// instead of the built blocks'.
#pragma once

#include "module-ui/setup/CAutoConfig.h"
#include "module-ui/setup/CBrennSetupPage.h"
#include "module-ui/setup/tests/support/AutoConfigEngine.h"

namespace acfgtest {

class CTestSetupPage : public CBrennSetupPage {
public:
    explicit CTestSetupPage(CEngine* engine) : CBrennSetupPage("Setup", 0), m_pEngine(engine) {}
    int createAutoConfigUI() override
    {
        deleteAutoConfigUI();
        m_pAutoConfig = new CAutoConfig(0, m_pEngine->objects);
        placeSheet(m_pAutoConfig, TAB_AUTOCONFIG);
        return 0;
    }

private:
    CEngine* m_pEngine;
};

}  // namespace acfgtest
