// Where the IPTV page finds its outside programs and system tools, and its
// table folder; every path lies under the root prefix. Tests point them at
// stand-ins and recorders.
#pragma once

#include <string>

struct SKestaIPTVSettings {
    std::string tablesDir = "/root/kesta-prof/iptv-channels";
    std::string analyser = "/usr/local/bin/vqmon-iptv-app";
    std::string viewer = "/usr/local/bin/ffmpeg-iptv-app";
    std::string insmod = "/sbin/insmod";
    std::string rmmod = "/sbin/rmmod";
    std::string ifconfig = "/sbin/ifconfig";
    std::string route = "/sbin/route";
    // How long a system tool may run, and a killed program is waited for.
    int toolWaitMs = 5000;
    int killWaitMs = 1000;
};
extern SKestaIPTVSettings g_stKestaIPTVSettings;
