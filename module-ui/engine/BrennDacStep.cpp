#include "module-ui/engine/BrennEngine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/hw/ModuleGlobals.h"
#include "engine/hw/Port.h"
#include "engine/hw/RegisterMap.h"
#include "engine/hw/UsbArea.h"
#include "engine/remote/RemoteServicePath.h"
#include "module-ui/engine/ModuleOptions.h"
#include "module-ui/engine/ModulePath.h"

namespace {

constexpr int kLockAttempts = 400;
constexpr unsigned long kLockPauseMs = 100;
// The pause between two lock attempts in milliseconds (1 to 10000), so that
// a test of a refused lock need not wait the 40 s of the unit.
const char* const kLockPauseEnv = "OSTRUM_CAL_LOCK_PAUSE_MS";

unsigned long lockPauseMs()
{
    const char* text = std::getenv(kLockPauseEnv);
    char* end = nullptr;
    const long ms = text ? std::strtol(text, &end, 10) : 0;
    if (!text || end == text || *end || ms < 1 || ms > 10000)
        return kLockPauseMs;
    return static_cast<unsigned long>(ms);
}

}  // namespace

bool CBrennEngine::LockCalibration()
{
    const unsigned long pause = lockPauseMs();
    for (int attempt = 0; attempt < kLockAttempts; ++attempt) {
        if (pUsbArea->LockCalibration())
            return true;
        // A dead link never grants it; a quit does not wait for it.
        if (Stopping() || !pUsbArea->IsConnected())
            return false;
        CThread::Sleep(pause);
    }
    return false;
}

void CBrennEngine::SetupDac(int k)
{
    if (pUsbArea == nullptr || ppPortTxDacEn[k] == nullptr)
        return;
    if (!LockCalibration() && !Stopping())
        std::printf("Calibration lock of port %d not granted, going on without it\n", k + 1);
    if (Stopping()) {
        pUsbArea->UnlockCalibration();
        return;
    }

    const uint8_t dacEnabled = ppPortTxDacEn[k]->Read();
    ppPortTxDacEn[k]->Write(1);

    std::string path;
    const bool named = BrennDacFilePath(GetRemoteModuleDirectory(), g_szSDH_SerialNumber, g_nTestMode, k, path);
    bool loaded = false;
    if (!named) {
        std::printf("No CalDac file for serial number \"%s\"\n", g_szSDH_SerialNumber);
    } else if (!g_bReCalibrate) {
        bool missing = false;
        loaded = BrennLoadDacFile(path, m_dacTable[k], &missing);
        if (!loaded && !missing)
            std::printf("Could not read CalDac %s\n", path.c_str());  // made anew below
    }

    if (loaded) {
        ReCalDac(k);
    } else if (!CalDac(k)) {
        // Not measured (no USB link, or quitting): nothing to keep.
        std::printf("Could not measure CalDac %s\n", path.c_str());
    } else if (named && (!CreatePath(kCalibrationFolder) || !BrennSaveDacFile(path, m_dacTable[k]))) {
        std::printf("Could not write CalDac %s\n", path.c_str());
    }
    std::fflush(stdout);

    ppPortTxDacEn[k]->Write(dacEnabled);
    // The release is a direct command: the restored enable goes out before it.
    pUsbArea->SendNow();
    pUsbArea->UnlockCalibration();
}
