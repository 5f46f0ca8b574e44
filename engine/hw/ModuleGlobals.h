// Module settings that the hardware layer reads while the engine is built. The
// module's option parser fills them once at start-up, before the engine exists.
#pragma once

// Resource location text from --resloc (at most 63 characters; empty when absent).
extern char g_szSDH_resloc[64];
// Module serial number from --serial (at most 63 characters; empty when absent).
extern char g_szSDH_SerialNumber[64];
// Test-mode name from --testmode (at most 63 characters; "single-2g5" when absent).
extern char g_szSDH_testmode[64];
// Test mode: 0 single on the first port, 1 single on the second, 2 dual, 3 jitter.
// Set once per run and never changed afterwards.
extern int g_nTestMode;
