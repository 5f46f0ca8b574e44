/*
 * Joins the module directory, profile folder and file name with slashes.
 */
#include "module-ui/aux-pages/BrennModuleSettings.h"

#include "engine/remote/RemoteServicePath.h"

std::string BrennModuleSettingsPath()
{
    return GetRemoteModuleDirectory() + "/" + kBrennProfileFolder + "/" + kBrennAutosaveFile;
}
