// The records of the platform's features: VoIP, IPTV, Bluetooth, WiFi,
// packet capture and the data card's dial-up (store/features), which the
// feature hooks of the store manager make by port and store type.
#pragma once

#include "store/features/KestaBluetoothRecords.h"
#include "store/features/KestaDialUpRecords.h"
#include "store/features/KestaIptvRecords.h"
#include "store/features/KestaPcapRecords.h"
#include "store/features/KestaVoipRecords.h"
#include "store/features/KestaWifiRecords.h"
