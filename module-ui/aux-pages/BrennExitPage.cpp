/*
 * Saves the module's settings while the program shuts down and lets the shutdown continue.
 * Creating the page only posts a maintenance message, so the fields exist before the blocking save
 * begins. Later maintenance calls save again, but the frame is told, and a failure logged, only at
 * the first.
 */
#include "module-ui/aux-pages/BrennExitPage.h"

#include "base/qolog.h"
#include "module-ui/aux-pages/BrennModuleSettings.h"
#include "module-ui/aux-pages/BrennStatusPage.h"
#include "module-ui/widgets/CGuiProfile.h"
#include "module-ui/widgets/PageText.h"
#include "store/strtable/QuorStrTable.h"

namespace {

constexpr const char* kNotSaved = "Not saved";
constexpr const char* kSaved = "Saved";

}  // namespace

CBrennExitPage::CBrennExitPage(const char* name, int32_t* savedFlag)
    : CKestaStorePage_exitsave(name, savedFlag, nullptr)
{
}

CBrennExitPage::~CBrennExitPage() = default;

int CBrennExitPage::onCreateChild()
{
    BrennCreateStatusFields(this, g_strTolva2g5Profiles);
    postWndMessage(this, MSG_MAINTAIN, 0, 0);
    return 0;
}

int CBrennExitPage::onMaintain(int)
{
    // Shown before the save, so it also stands when the save fails.
    BrennSetStatus(this, kNotSaved);
    const bool saved = CGuiProfile::SaveProfile(kBrennProfileFolder, kBrennAutosaveFile, 0, 0) == 1;
    if (saved)
        BrennSetStatus(this, kSaved);
    // The page saves on every call until the frame moves on: one line is enough.
    if (!saved && !m_bAllSaved)
        quorlog(0, "module settings %s not saved: %s", BrennModuleSettingsPath().c_str(),
                CGuiProfile::CreatePath(kBrennProfileFolder) ? "the file or its HTML copy not written" : "no folder");
    // The shutdown goes on whether or not the settings could be kept.
    if (!m_bAllSaved) {
        // Set only after the log condition above has read it; set earlier, it would silence the
        // first failure.
        m_bAllSaved = 1;
        onAllSaved();
    }
    return 0;
}

int CBrennExitPage::getTopText(char* buf, size_t size)
{
    return putPageText(buf, size, g_strSystemExit);
}

int CBrennExitPage::getTopNavigationText(char* buf, size_t size)
{
    return putPageText(buf, size, g_strTolva2g5SystemSetting);
}
