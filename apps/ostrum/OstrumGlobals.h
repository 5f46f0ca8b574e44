// The process-wide start-up settings of ostrum, written only during start-up
// (and the exit flag by the signal handler).
#pragma once

#include <atomic>
#include <sys/types.h>

// 1 once SIGINT or SIGTERM came: every wait of the start-up ends.
extern std::atomic<int> g_bMGAppExit;
extern char g_szFile_InitMark[256];
extern char g_szKesta_appgroup[64];
extern char g_szKesta_appmode[64];
extern char g_szKesta_testmode[64];
extern char g_szKesta_resloc[64];
// --debug of the platform options.
extern int g_bKestaDebug;
extern int UIAPP_LEFT, UIAPP_TOP, UIAPP_WIDTH, UIAPP_HEIGHT;
extern pid_t nUsbServerPid;
