// The fiber scope's process-wide state, shared by its page, tabs and tool
// box and kept across page visits, and its settings: the paths (taken under
// the root prefix) and the waits, which tests shorten.
#pragma once

#include <cstdint>
#include <string>

// Child id of the tab in front: 101 Setup, 102 Capture, 103 Captured Files.
extern int32_t g_FSFocusTabId;
// 1 while the page has the capture program running.
extern int32_t g_bFSCapturing;
// Marked pictures on the Captured Files tab.
extern int32_t g_FSCheckedFiles;
// File-name prefix of saved pictures.
extern char g_FSProfile__prefix[256];
// "Starting #" and the number of the next saved picture.
extern int32_t m_gFSProfile__starting;
extern int32_t m_gFSProfile__sequence;

struct SKestaFSSettings {
    std::string device = "/dev/video0";
    // With the trailing slash.
    std::string resultDir = "/home/root/kesta-rslt/";
    std::string scopeDir = "/home/root/kesta-rslt/fiberscope/";
    std::string insmod = "/usr/local/bin/insmod_fs";
    std::string rmmod = "/usr/local/bin/rmmod_fs";
    std::string capture = "/usr/local/bin/fscapture";
    std::string display = "/usr/local/bin/fdisplay";
    // After each Capture-tab command, before the tool box is reset.
    int commandPauseMs = 1000;
    // How long a driver program may run before it is killed.
    int driverWaitMs = 10000;
    // How long a killed capture or display program is waited for.
    int killWaitMs = 1000;
};
extern SKestaFSSettings g_stKestaFSSettings;

// A setting's path under the root prefix.
std::string kestaFS_path(const std::string& setting);
// The scope directory (with its trailing slash) and the capture file in it.
std::string kestaFS_dir();
std::string kestaFS_captureFile();
