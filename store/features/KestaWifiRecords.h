// The WiFi records of port 1003: the scan setup, the port's network setup
// with the access-point connection setup as its port block, the network
// status with a copy of that setup and the connection status, and the ping
// and ARP-wizard results of the port, whose network status is the WiFi
// one. Stored forms in KestaWifiXml.h: the network setup holds the key
// sealed and is private to its owner; a result's copy of the connection
// setup is stored without the key, which it never needs again.
#pragma once

#include "store/KestaIpRecords.h"
#include "store/KestaStore_Profile.h"
#include "store/features/KestaFeatureStore.h"
#include "store/iptools/KestaProfile_NetSetup.h"
#include "store/iptools/KestaResult_IpPing.h"
#include "store/iptools/KestaResult_IpTools.h"
#include "store/iptools/KestaResult_NetStat.h"

// Stored as "scansetup" under a root of type "wifiscansetup", version
// "1.0"; the report shows nothing of it.
class CKestaProfile_WiFiScanSetup : public CKestaFeatureStore<CKestaStore_Profile, 10210, stIPC_WIFISCAN_setup> {
public:
    using CKestaFeatureStore::CKestaFeatureStore;

    int isMxmlStore() override { return 1; }
    int onRegOBJMembers() override { return 0; }
    // Zeroes the record; 0.
    int onInitImpl() override;
    // -1 without a node, or for another type or version than
    // "wifiscansetup" and "1.0".
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1 without a node or when the element cannot be written.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
};

// The port block is a connection setup, not the Ethernet block the base's
// getPtr_PortSet gives on the management port. Its "connsetup" lies in a
// "wificonn" element before the base's elements.
class CKestaProfile_NetSetup_wifi : public CKestaProfile_NetSetup {
public:
    explicit CKestaProfile_NetSetup_wifi(int port) : CKestaProfile_NetSetup(port) {}

    int onCleanOBJMembers() override;
    // The base's defaults and a zero port block.
    int onInitImpl() override;
    // The port block when the document has one, then the base's elements;
    // 0 whatever they hold.
    int onLoadImpl(mxml_node_t* data, const char* name, const char* type, const char* version) override;
    // -1, nothing written, when the key cannot be sealed; else the base's.
    int onSaveImpl(mxml_node_t* data, const char* name) override;
    // No index title (-1) and no body: the report is the page frame.
    int getDocIndexTitle(char* out) override;
    int onDumpImpl_body(FILE* out, const char* anchor) override;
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

    // The WiFi network setup's port block, the WiFi status's connection
    // status; nothing from other kinds. 0.
    int onFillImpl_portsetup(CKestaProfile_NetSetup* profile) override;
    int onFillImpl_portresult(CKestaResult_NetStat* other) override;
    // "connsetup" and "wificonnresult" under the root; 0.
    int onLoadImpl_portsetup(mxml_node_t* data, const char* name, const char* version) override;
    int onLoadImpl_portresult(mxml_node_t* data, const char* name, const char* version) override;
    int onSaveImpl_portsetup(mxml_node_t* data, const char* name) override;
    int onSaveImpl_portresult(mxml_node_t* data, const char* name) override;
    // "WiFi Connect Setup" and "WiFi Connect Status" with their tables.
    int onDumpImpl_body_portsetup(FILE* out, const char* anchor) override;
    int onDumpImpl_body_portresult(FILE* out, const char* anchor) override;

private:
    stIPC_WIFICONN_setup m_portSetup;
    stIPC_WIFICONN_result m_portStat;
};

class CKestaResult_IpPing_wifi : public CKestaResult_IpOnPort<CKestaResult_IpPing, CKestaResult_NetStat_wifi> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};

class CKestaResult_IpArpWiz_wifi : public CKestaResult_IpOnPort<CKestaResult_IpArpWiz, CKestaResult_NetStat_wifi> {
public:
    using CKestaResult_IpOnPort::CKestaResult_IpOnPort;
};
