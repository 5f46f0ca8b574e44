// The data card's support routines (one card per instrument): detection by
// the USB device's sysfs texts, the AT command port and its signal level,
// and the pppd peer and chat scripts of the dial-up on port 1005. Their
// state lives for the whole process. sysfs, /dev and the outside tools are
// looked up under the root prefix (kesta_fakeroot); the tools are run with
// an argument vector, never through a shell.
//
// Log area DATAGPSOBJ_DBGLEVEL. Detection and the AT exchanges wait (through
// g_stDataCardSetting.sleepMs), so the programs run the detection on the
// worker of CKestaDataCardDetector; the public routines may be called from
// that worker and the user-interface thread at once. The lower routines
// (initCMDPort to getSignalInfo) and qospec_datagps_state are the
// detection's own steps: from one thread only.
#pragma once

#include <cstdint>
#include <cstdio>

// Room of the signal text and of the serial read buffer.
constexpr int KESTA_DCARD_SIGNAL_SIZE = 100;
constexpr int KESTA_DCARD_READ_SIZE = 256;
constexpr int KESTA_DCARD_INFO_SIZE = 256;
// Device status words: card type, present, zero.
constexpr int KESTA_DCARD_STATUS_WORDS = 3;

// The settings of the data-card routines; paths of tools and devices are
// under the root prefix.
struct stKesta_datacard_setting {
    const char* mountTool = "/bin/mount";
    const char* insmodTool = "/sbin/insmod";
    const char* rmmodTool = "/sbin/rmmod";
    const char* modeSwitchTool = "/usr/local/sbin/ozerocdoff";
    const char* sierraModule = "/lib/modules/sierra.ko";
    // The carrier's access-point name of the type 3 card's chat script.
    const char* type3Apn = "";
    // Every wait of the routines.
    void (*sleepMs)(int ms) = nullptr;
};
extern stKesta_datacard_setting g_stDataCardSetting;

// What the routines keep, for the data-card page and the tests.
struct stKesta_datacard_state {
    int32_t cardType;
    int atPort;  // -1 closed
    int32_t portReady;
    int32_t dialUp;  // a dial-up owns the modem
    int32_t sierraLoaded;
    int32_t rssi;
    int32_t failures;  // signal reads failed in a row
    char signalText[KESTA_DCARD_SIGNAL_SIZE];
};
const stKesta_datacard_state& qospec_datagps_state();
// Closes the port and forgets everything (the text becomes "N/A").
void qospec_datagps_reset();

FILE* qospec_usb_openmanuf(const char* dir);
int qospec_ozerocdoff(const char* dir);
int qospec_datagps_detect(int32_t* status);
int qospec_datagps_gendialup(const int32_t* status, const char* peerPath, const char* chatPath, const char* logPath);
int qospec_datagps_readinfo(const int32_t* status, char* text);
int getDcardWexaPortsInfo();
int initCMDPort(int type, const char* path);
int serial_set_speed(int fd, int speed);
int serial_set_parity(int fd, int dataBits, int stopBits, const char* parity);
int SerialRead(int fd, char* buffer, int length, int timeout);
int FlushPort(int fd);
int GetATResponse(int fd, char* text);
int getSignalInfo(int type);
