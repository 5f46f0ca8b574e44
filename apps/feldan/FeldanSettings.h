// Settings of the engine server program, from its environment. Unset, each
// keeps the instrument's value.
#pragma once

#include <string>

struct SFeldanSettings {
    // OSTRUM_USB_SERVER: the USB server program.
    std::string usbServerProgram = "/usr/local/2g5/bin/ostrum-usb-server";
    // OSTRUM_USB_SERVER_PORT: the USB server's TCP port; 0 is the port of the
    // resource location. When set, the program is also given "--port" and it.
    unsigned short usbServerPort = 0;
    // OSTRUM_USB_SERVER_LOOP: "on" or "cross", given to the USB server as
    // "--loop" (the stand-in's loop cable); empty gives nothing.
    std::string usbServerLoop;
    // OSTRUM_MODULE_DIR: the module directory (calibration files, saved
    // configurations and results); empty is the platform's "/home/2g5".
    std::string moduleDirectory;
    // OSTRUM_SONET_ONLY: "1" when the module board is SONET-only (every
    // parameter reset then puts the receiver in SONET mode at DS1), "0" not.
    bool sonetOnly = false;
    // OSTRUM_SYS_1PPS: "1" when the platform has a system 1 pps source (GPS
    // or atomic clock) a transmitter may take its clock from, "0" not.
    bool sys1pps = false;
};

// Reads the settings; false with the reason when one is malformed.
bool FeldanReadSettings(SFeldanSettings& settings, std::string& why);
