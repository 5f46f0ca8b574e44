/*
 * Defines the fiber scope's shared state with its starting values and builds paths by plain
 * joining, root prefix before setting, which is why scopeDir needs its trailing slash.
 */
#include "platform-ui/fiberscope/KestaFiberScope.h"

#include "base/kestacfg.h"

int32_t g_FSFocusTabId = 101;
int32_t g_bFSCapturing = 0;
int32_t g_FSCheckedFiles = 0;
char g_FSProfile__prefix[256] = "Cap";
int32_t m_gFSProfile__starting = 1;
int32_t m_gFSProfile__sequence = 1;

SKestaFSSettings g_stKestaFSSettings;

std::string kestaFS_path(const std::string& setting)
{
    return std::string(kesta_fakeroot) + setting;
}

std::string kestaFS_dir()
{
    return kestaFS_path(g_stKestaFSSettings.scopeDir);
}

std::string kestaFS_captureFile()
{
    return kestaFS_dir() + "fscapture.raw";
}
