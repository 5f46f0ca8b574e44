/*
 * Defines the flag, which starts at 0: not hidden.
 */
#include "gui/scheme/HideUIApp.h"

int g_bHideUIApp = 0;
