#include "module-ui/aux-pages/BrennInitPage.h"

#include "base/qolog.h"
#include "module-ui/aux-pages/BrennModuleSettings.h"
#include "module-ui/aux-pages/BrennStatusPage.h"
#include "module-ui/engine/BrennEngine.h"
#include "module-ui/engine/PowerOnStopped.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

#include <string>
#include <unistd.h>

namespace {

// The first port takes the settings the last exit saved, when there are any;
// nothing the user did not start goes onto the line.
void loadAutosave()
{
    const std::string path = BrennModuleSettingsPath();
    if (access(path.c_str(), F_OK) == 0 &&
        !CGuiProfile::LoadProfile(kBrennProfileFolder, kBrennAutosaveFile, 0, 0, BrennPowerOnStopped(0)))
        quorlog(0, "module settings %s not loaded", path.c_str());
}

}  // namespace

CBrennInitPage::CBrennInitPage(const char* name, int32_t* loadedFlag)
    : CKestaStorePage_initload(name, loadedFlag, nullptr)
{
}

CBrennInitPage::~CBrennInitPage() = default;

int CBrennInitPage::onCreateChild()
{
    BrennCreateStatusFields(this, g_strTolva2g5Module);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

CThread* CBrennInitPage::getEngineThread()
{
    return engine;
}

int CBrennInitPage::onInitCells()
{
    CThread* thread = getEngineThread();
    if (!thread)
        return 0;
    if (auto* bringUp = dynamic_cast<CBrennEngine*>(thread)) {
        // A stale handle is refused by the kit, so a page gone meanwhile gets nothing.
        const HWND page = getHwnd();
        bringUp->SetBroughtUpNotice([page] { PostMessage(page, MSG_MAINTAIN, 0, MAINTAIN_BROUGHT_UP); });
    }
    thread->Start(nullptr);
    return 0;
}

int CBrennInitPage::onMaintain(int code)
{
    // The notice comes as the thread returns: its end follows at once.
    constexpr unsigned long kEndingMs = 1000;
    CThread* thread = getEngineThread();
    if (thread && code == MAINTAIN_BROUGHT_UP)
        thread->WaitForStop(kEndingMs);
    if (thread && thread->IsRunning()) {
        BrennSetStatus(this, g_pInitializingStr);
        return 0;
    }
    BrennSetStatus(this, g_pDoneStr);
    // The flag once; later calls only show the status again.
    if (!m_bAllLoaded) {
        m_bAllLoaded = 1;
        // The home page can follow within a frame; the log keeps the moment.
        quorlog(2, "init page: %s", g_pDoneStr);
        loadAutosave();
        onAllLoaded();
    }
    return 0;
}

int CBrennInitPage::getTopText(char* buf, size_t size)
{
    return putPageText(buf, size, g_strSystemInit);
}

int CBrennInitPage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_strTolva2g5SystemSetting);
}
