// The WiFi records as the WiFi client fills them: a connection setup taken
// from a scan record and given a key by the user, the daemon's connection
// status (report 20211) of that access point, and a scan's access points
// (report 20210), with a ping test's figures over the connection.
#pragma once

#include "store/features/FeatureBlocks.h"
#include "store/iptools/IpBlocks.h"

namespace featuretest {

// The key wifiConnSetup holds.
constexpr const char* kWifiKey = "correct horse 7 battery";

// "Lab-AP" at 00:1A:2B:3C:4D:5E, WPA2, with kWifiKey.
stIPC_WIFICONN_setup wifiConnSetup();
// Associated with that access point on channel 6.
stIPC_WIFICONN_result wifiConnStatus();
// Access point i of a scan (0 is the one above); record number i + 1.
stIPC_WIFISCAN_aprec wifiScanAp(int i);
// The header of a finished scan of count access points.
stIPC_WIFISCAN_result wifiScanHeader(int count);
// Four echoes to 192.0.2.1, three answered.
stIPC_PING_result wifiPingReport();

}  // namespace featuretest
