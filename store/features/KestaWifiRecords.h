// The WiFi records of port 1003: the scan setup, the port's network setup
// with the access-point connection setup as its port block, the network
// status with a copy of that setup and the connection status, and the ping
// and ARP-wizard results of the port.
#pragma once

#include "store/KestaIpRecords.h"
#include "store/KestaStore_Profile.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_NetStat.h"

class CKestaProfile_WiFiScanSetup : public CKestaFeatureStore<CKestaStore_Profile, 10210, stIPC_WIFISCAN_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;
};

// The port block is a connection setup, not the Ethernet block the base's
// getPtr_PortSet gives on the management port.
class CKestaProfile_NetSetup_wifi : public CKestaProfile_NetSetup {
public:
    explicit CKestaProfile_NetSetup_wifi(int port) : CKestaProfile_NetSetup(port) {}

    // The stored form comes with the WiFi records: until then a save or a
    // load fails (step 51), so no connection key is written in the clear.
    int isMxmlStore() override { return 0; }
    int onCleanOBJMembers() override;
    stIPC_WIFICONN_setup* getPtr_WiFiPortSet() { return &m_portSet; }

private:
    stIPC_WIFICONN_setup m_portSet;
};

class CKestaResult_NetStat_wifi : public CKestaResult_NetStat {
public:
    explicit CKestaResult_NetStat_wifi(int port) : CKestaResult_NetStat(port) {}

    int onCleanOBJMembers() override;
    const stIPC_WIFICONN_setup* getPortSetupCopy() const { return &m_portSetup; }
    stIPC_WIFICONN_result* getPtr_WiFiPortStat() { return &m_portStat; }

private:
    stIPC_WIFICONN_setup m_portSetup;
    stIPC_WIFICONN_result m_portStat;
};

// The ping result of the WiFi port; its connection snapshot is a WiFi
// status, whose stored form comes with the WiFi records (until then a save
// or a load fails, step 51).
class CKestaResult_IpPing_wifi : public CKestaResult_IpPing {
public:
    using CKestaResult_IpPing::CKestaResult_IpPing;

    int isMxmlStore() override { return 0; }
    CKestaResult_NetStat* allocNetStatOBJ() override;
};

// Likewise the ARP-wizard result of the WiFi port.
class CKestaResult_IpArpWiz_wifi : public CKestaResult_IpArpWiz {
public:
    using CKestaResult_IpArpWiz::CKestaResult_IpArpWiz;

    int isMxmlStore() override { return 0; }
    CKestaResult_NetStat* allocNetStatOBJ() override;
};
