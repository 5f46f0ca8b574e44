// CKestaNetClient_wifi: the network client of the WiFi port (1003). Besides
// the port's IP connection it keeps the last scan (up to 32 access points)
// with the user's selection, the access-point connection setup (command
// 10211) and status (report 20211), and connects to and leaves an access
// point. Log area NETWIFI_DBGLEVEL.
#pragma once

#include "client/KestaNetClient.h"

constexpr int KESTA_WIFI_SCAN_STATUS_SIZE = 220;
constexpr int KESTA_WIFI_SCAN_HEADER_SIZE = 28;
constexpr int KESTA_WIFI_SCAN_RECORD_SIZE = 192;
constexpr int KESTA_WIFI_SCAN_RECORDS = 32;
constexpr int KESTA_WIFI_SETUP_SIZE = 192;
constexpr int KESTA_WIFI_STATUS_SIZE = 132;

class CKestaNetClient_wifi : public CKestaNetClient {
public:
    CKestaNetClient_wifi();

    int onInitOBJ(const void* init) override;
    int onCleanOBJ() override;
    // The network client's reports, then 20210 and 20211 of port 1003. 0.
    int addDataReport(int port, int type, const void* data, int size) override;
    int isHWAvailable() override { return 1; }
    int getNetDevName(char* name, int* index) override;
    int isAbleNetConnect() override;
    int isAbleNetDisconnect() override;
    // The network client's upkeep; an IP connection without an access point
    // is ended.
    int onNetStatMaintain() override;

    int isDevicePlugged();
    int isWiFiAPConnected();
    int isAbleWiFiScanStart();
    int isAbleWiFiScanStop();
    int isAbleWiFiConnectAP();
    int isAbleWiFiDisconnectAP();
    // 0 with the command sent, -1 (nothing sent) when not now or without a
    // setup block.
    int connectAP();
    int disconnectAP();

    unsigned char* getScanSetupPtr();
    const unsigned char* getScanResultPtr() const { return m_scanStatus; }
    CStoreOBJ_base* getWiFiScanProfOBJ() { return m_pScanProf; }
    const unsigned char* getScanRecPtr(int index) const;
    int getScanAPSelect() const;
    int setScanAPSelect(int index);
    // The selected record into the connection setup: 0, -1 without a
    // selection or setup block.
    int applySetup_ScanSel2PortSet();
    // The connection setup and status blocks; null while the port has no
    // setup or status object.
    unsigned char* getWiFiSetupPtr();
    const unsigned char* getWiFiStatusPtr() const;

    static int32_t NETWIFI_DBGLEVEL;

private:
    int32_t scanWord(int index) const;
    int32_t statusWord(int index) const;
    void clearScan();

    CStoreOBJ_base* m_pScanProf = nullptr;
    int32_t m_iSelected = -1;
    unsigned char m_scanStatus[KESTA_WIFI_SCAN_STATUS_SIZE] = {};
    unsigned char m_records[KESTA_WIFI_SCAN_RECORDS][KESTA_WIFI_SCAN_RECORD_SIZE] = {};
    unsigned char m_setup[KESTA_WIFI_SETUP_SIZE] = {};
    unsigned char m_status[KESTA_WIFI_STATUS_SIZE] = {};
};
