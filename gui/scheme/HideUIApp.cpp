#include "platform-ui/shell/HideUIApp.h"

int g_bHideUIApp = 0;
