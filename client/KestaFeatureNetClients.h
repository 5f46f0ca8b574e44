// The network clients of the feature ports: Bluetooth dial-up (1004) and
// personal-area network (1006), and the data card (1005). Each names its
// device and has its hardware; the dial-up ones always dial up.
#pragma once

#include "client/KestaNetClient.h"

class CKestaFeatureNetClient : public CKestaNetClient {
public:
    CKestaFeatureNetClient(int port, const char* device, int dialUp)
        : CKestaNetClient(port), m_szDevice(device), m_bDialUp(dialUp)
    {
    }

    int isHWAvailable() override { return 1; }
    // The device name (when a buffer is given) and index 0; 0.
    int getNetDevName(char* name, int* index) override;
    int isInDialUpMode() override;

private:
    const char* m_szDevice;
    int32_t m_bDialUp;
};

class CKestaNetClient_bthdial : public CKestaFeatureNetClient {
public:
    CKestaNetClient_bthdial() : CKestaFeatureNetClient(1004, "bthdial", 1) {}
};

class CKestaNetClient_bthpan : public CKestaFeatureNetClient {
public:
    CKestaNetClient_bthpan() : CKestaFeatureNetClient(1006, "bnep0", 0) {}
};

class CKestaNetClient_datacard : public CKestaFeatureNetClient {
public:
    CKestaNetClient_datacard() : CKestaFeatureNetClient(1005, "datacard", 1) {}
};
