/*
 * Defines the module settings with the values they hold until something sets them.
 */
#include "engine/hw/ModuleGlobals.h"

char g_szSDH_resloc[64] = "";
char g_szSDH_SerialNumber[64] = "";
char g_szSDH_testmode[64] = "single-2g5";
int g_nTestMode = 0;
