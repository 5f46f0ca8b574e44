// CKestaBlueTooth_Device: the Bluetooth page's "Devices" tab: the local
// adapter (status, kind, name, address, manufacturer) and the pairing
// passcode, refreshed on every maintain message; while no adapter is
// plugged in, empty values and the red "No Bluetooth Device Detected!"
// notice. The tool box offers at most Scan here. The passcode is shown and
// never logged.
#pragma once

#include "platform-ui/bluetooth/KestaBlueTooth_Base.h"

class CKestaBlueTooth_Device : public CKestaBlueTooth_Base {
public:
    enum { IDC_STATUS = 102, IDC_TYPE, IDC_NAME, IDC_MAC, IDC_MANUFACTURER, IDC_PASSCODE, IDC_NODEVICE };
    // A value's label has the value's id plus this.
    static constexpr int IDC_LABEL = 100;

    CKestaBlueTooth_Device(const char* caption, int port);

    int onCreateChild() override;
    int onInitChild() override;
    int onMaintain(int code) override;
    int onCommand(unsigned int id, unsigned int code, CWnd* sender) override;

    int isAbleScanStop() override { return 0; }
    int isAbleProbeServices() override { return 0; }
    int isAblePairStart() override { return 0; }
    int isAblePairStop() override { return 0; }
    int isAbleUnpair() override { return 0; }
    int isAbleNetDialUp() override { return 0; }
};
