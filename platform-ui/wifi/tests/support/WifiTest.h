// What the WiFi tests share: the port of the WiFi interface, which is also
// the id of its network client.
#pragma once

namespace wifitest {

constexpr int kPort = 1003;

}  // namespace wifitest
