// The WiFi wizard's long messages (KestaWiFiTexts.def).
#pragma once

#define KESTA_WIFI_TEXT(name, text) inline constexpr const char* name = text;
#include "platform-ui/wifi/KestaWiFiTexts.def"
#undef KESTA_WIFI_TEXT
