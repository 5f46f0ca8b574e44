#include "engine/hw/ModuleGlobals.h"

char g_szSDH_resloc[64] = "";
char g_szSDH_SerialNumber[64] = "";
int g_nTestMode = 0;
