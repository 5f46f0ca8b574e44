#include "module-ui/store/SdhAppModule.h"

char g_szSDH_appmodule[SDH_APPMODULE_SIZE] = "sdh";
