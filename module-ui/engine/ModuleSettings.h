// Settings of the module's programs (feldan, ostrum), from their environment.
// Unset, each keeps the instrument's value.
#pragma once

#include <string>

struct SModuleSettings {
    // OSTRUM_USB_SERVER: the USB server program.
    std::string usbServerProgram = "/usr/local/2g5/bin/ostrum-usb-server";
    // OSTRUM_USB_SERVER_PORT: the USB server's TCP port; 0 is the port of the
    // resource location. When set, the program is also given "--port" and it.
    unsigned short usbServerPort = 0;
    // OSTRUM_USB_SERVER_CONTROL_PORT: the stand-in's control port, given as
    // "--control-port"; 0 gives nothing (the stand-in's own: its port + 1000).
    unsigned short usbServerControlPort = 0;
    // OSTRUM_USB_SERVER_LOOP: "on" or "cross", given to the USB server as
    // "--loop" (the stand-in's loop cable); empty gives nothing.
    std::string usbServerLoop;
    // OSTRUM_MODULE_DIR: the module directory (calibration files, saved
    // configurations and results); empty is "%s/home/2g5" of the root prefix.
    std::string moduleDirectory;
    // OSTRUM_SONET_ONLY: "1" when the module board is SONET-only (every
    // parameter reset then puts the receiver in SONET mode at DS1), "0" not.
    bool sonetOnly = false;
    // OSTRUM_SYS_1PPS: "1" when the platform has a system 1 pps source (GPS
    // or atomic clock) a transmitter may take its clock from, "0" not.
    bool sys1pps = false;
    // OSTRUM_FB: the frame-buffer program ostrum starts.
    std::string frameBufferProgram = "/usr/local/kesta/bin/qvfb";
    // OSTRUM_FB_DISPLAY: the frame buffer's display number (not negative); other
    // than 0 it is given to the program as "-display N", names its key path
    // and is the kit's display.
    int frameBufferDisplay = 0;
    // OSTRUM_FB_HEADLESS: "1" gives the program "-headless": no window,
    // whatever DISPLAY names; "0" a window where DISPLAY reaches an X server.
    bool frameBufferHeadless = false;
};

// Reads the settings; false with the reason when one is malformed.
bool BrennReadSettings(SModuleSettings& settings, std::string& why);
