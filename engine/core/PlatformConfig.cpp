#include "engine/core/PlatformConfig.h"

SPlatformConfig g_PlatformConfig;
