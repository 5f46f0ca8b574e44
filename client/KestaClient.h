// CKestaClient: the root of the client-object tree and the one object
// through which the pages and the frame reach the platform's state: the
// daemons' addresses, the last global status and power, the unit-wide
// setting store objects, the store manager and the unit identity, the
// per-port network clients, the power questions, port names and status
// texts, the last-used profile name slots, and the identity and
// advanced-save blocks of every saved result. The platform frame creates it,
// initialises it with its addresses and keeps it in g_pKestaClient.
//
// Log area KESTAAPPS_DBGLEVEL. User-interface thread only; the global
// settings may be a block other programs of the unit change meanwhile,
// read and written a word at a time.
#pragma once

#include "client/IpcRecords.h"
#include "client/KestaClientOBJ_base.h"
#include "store/KestaRecords.h"

#include <netinet/in.h>

class CKestaNetClient;
class CKestaProfile_Global_kestaclient;
class CKestaStoreManager;

// The record initOBJ takes from the frame; a null address leaves the
// class's own as it is.
struct stKestaClient_InitArgs {
    int32_t withNetwork;  // network ports are opened only when set
    int32_t secondFlag;
    const sockaddr_in* client;
    const sockaddr_in* engine;
    const sockaddr_in* network;
};

// Room getPortStatusStr writes into.
#define KESTA_PORTSTATUS_SIZE 256

class CKestaClient : public CKestaClientOBJ_base {
public:
    CKestaClient();
    ~CKestaClient() override;

    // 20000 (at least 216 bytes), 20003 (36), 20006 (4) and 20085 (28); the
    // port plays no part, a shorter payload is ignored whole. 0.
    int addDataReport(int port, int type, const void* data, int size) override;
    // The addresses and flags of the record, the store manager, the unit
    // identity, the setting store objects, the feature clients and the
    // network clients.
    int onInitOBJ(const void* init) override;
    // Removes the network, Bluetooth and data-card clients and the sample
    // clients; the store manager, the setting objects and the status stay.
    int onCleanOBJ() override;

    // Only port 0 with store types 10000 and 10001, on the engine daemon's
    // address (zeros without one).
    virtual int isStoreOnServer(int port, int type, sockaddr_in* address);
    virtual int isPower_OnAC();
    virtual int isPower_LowBattery();
    virtual int isPower_ShortPower();
    virtual int isPower_FPGAAllOff();
    virtual int isPower_ModulesOff();
    // The frame's network upkeep: one open per call of the first client that
    // needs one, the upkeep of those before it; nothing while shutting down
    // or without the network.
    virtual int onNetMaintain(int shuttingDown);
    // The 64-byte slot of the last-used profile name of a port and store
    // type, or null.
    virtual char* getPtr_ProfName(int port, int type);
    // The 2048-byte block of a network port in the last-used names, or null.
    virtual char* getKestaPortProfNames(int port);
    // The one identity record (168 bytes) of a saved result, filled anew.
    virtual int getResult_oeminfo(int port, int type, void** data, int* size);
    // The advanced-save record (232 bytes) while advanced saving is on;
    // otherwise nothing (0), -1 when it is on without a record.
    virtual int getResult_advinfo(int port, int type, void** data, int* size);
    virtual int isPortInTest(int port);
    // "Management Port", "Wifi Port" (in the current language), or null.
    virtual const char* getPortName(int port);
    // The port name and its Ethernet state into text (KESTA_PORTSTATUS_SIZE):
    // 0; 1003 an empty text; -1 for any other port.
    virtual int getPortStatusStr(int port, char* text);
    // The unit identity from the engine daemon's about block, or composed
    // locally when none comes within a second: 0, or -1 (11 no identity
    // object, 101 no about report).
    virtual int onInitOptionOBJ();
    virtual CKestaStoreManager* allocStoreManager();
    virtual CKestaClientOBJ_base* allocLumoPanelOBJ();
    virtual CKestaClientOBJ_base* allocLumoModsListOBJ();
    virtual int onNetConnectChange(int port, int mode);
    virtual int onInitNetOBJs();
    virtual int onCleanNetOBJs();
    // The features' factories first, then a CKestaNetClient for 1002.
    virtual CKestaNetClient* allocNetClientOBJ(int port);
    virtual int getPower_RatioLow();
    virtual int getPower_RatioShort();
    // The features' hooks (KestaClientFeatures.cpp): the last-used name
    // slots of VoIP, IPTV, WiFi and Bluetooth, the network clients of 1003
    // (WiFi), 1004 and 1006 (Bluetooth) and 1005 (data card), the Bluetooth
    // and data-card clients, and the re-dial after a dial-up of 1004 or 1005
    // hung up.
    virtual char* getPtr_ProfName_voip(int port, int type);
    virtual char* getPtr_ProfName_iptv(int port, int type);
    virtual int onInitBthOBJs();
    virtual int onCleanBthOBJs();
    virtual CKestaClientOBJ_base* allocBthClientOBJ();
    virtual char* getPtr_ProfName_wifi(int port, int type);
    virtual int onNetConnectChange_wifi(int level, int port, int mode);
    virtual CKestaNetClient* allocNetClientOBJ_wifi(int port);
    virtual int onInitDataGPSOBJs();
    virtual int onCleanDataGPSOBJs();
    virtual CKestaClientOBJ_base* allocDataGPSClientOBJ();
    virtual int onNetConnectChange_ext1(int port, int mode);
    virtual CKestaNetClient* allocNetClientOBJ_ext1(int port);
    virtual char* getPtr_ProfName_bluetooth(int port, int type);
    virtual int onNetConnectChange_bluetooth(int level, int port, int mode);
    virtual CKestaNetClient* allocNetClientOBJ_bluetooth(int port);

    static int getAppIndex() { return g_iAppIndex; }
    int isWithSW_Network() const { return m_bWithNetwork; }
    // The unit's management port is on the module hardware (Gorm series).
    static int isWithHW_FPGAManPort();
    sockaddr_in* getIPCAddr_client() { return &g_stClientAddr; }
    sockaddr_in* getIPCAddr_engine() { return &g_stEngineAddr; }
    sockaddr_in* getIPCAddr_network() { return &g_stNetworkAddr; }
    CStoreOBJ_base* getStore_KestaAllProfNames() { return m_pStore_KestaAllProfNames; }
    CKestaProfile_Global_kestaclient* getStore_GlobalSetting() { return m_pStore_GlobalSetting; }
    CStoreOBJ_base* getStore_RemoteAccessSetting() { return m_pStore_RemoteAccess; }
    CStoreOBJ_base* getStore_AdvSaveSetting() { return m_pStore_AdvSave; }
    // The global settings while their object is valid, or null.
    stKesta_global_setting* getGlobalSetting();
    stKesta_global_lumospec* getGlobalSetting_lumospec();
    stKesta_global_status* getGlobalStatus() { return m_pGlobalStatus; }
    stIPC_powerstat_status* getGlobalStatus_power();
    int32_t* getGlobalStatus_lumospec();
    stKesta_profs_setting* getPtr_KestaAllProfNames();
    stKesta_Result_ADVInfo* getPtr_AdvSaveSetting();
    CKestaClientOBJ_base* getBinSampleTestClientOBJ() { return m_pBinSampleTestClient; }
    CKestaClientOBJ_base* getXmlSampleTestClientOBJ() { return m_pXmlSampleTestClient; }
    CKestaClientOBJ_base* getBthClientOBJ() { return m_pBthClient; }
    CKestaClientOBJ_base* getDataGPSClientOBJ() { return m_pDataGPSClient; }
    // The unit's MAC address "XX-XX-XX-XX-XX-XX" (a static buffer), empty
    // without an about block.
    static const char* getDefaultMacStr();
    char* getPtr_ProfName(CStoreOBJ_base* store);

    // The network clients (the list is the root's): 0, or -1 (11 port below
    // 1, 21 no client made).
    int addNetClient(int port, int open);
    int delNetClient(int port, int disconnect, int close);
    CKestaNetClient* getNetClientOBJ(int port);
    int isNetConnected(int port);
    int cleanNetOBJs();
    // The first opened client holding an IPv4 conflict: 1 with its port and
    // record, else 0 and zeros.
    int isWithIPv4Conflict(int* port, stIPC_IPV4_conflict* record);

    // The chassis watchdog's counter; nothing without a chassis panel.
    int onHealthCheckMaintain();
    int setResetCause(int code);

    static int32_t g_iAppIndex;
    static int32_t g_bVerbose;
    static int32_t g_iPowerRatioLow;    // percent of the battery
    static int32_t g_iPowerRatioShort;  // percent of the battery
    // The shared global-settings block, set by the frame when it attached it.
    static stKesta_global_setting* g_buffGlobalSetting;
    static sockaddr_in g_stClientAddr;   // 127.0.0.1:0
    static sockaddr_in g_stEngineAddr;   // 127.0.0.1:6001
    static sockaddr_in g_stNetworkAddr;  // 127.0.0.1:6011
    static int32_t KESTAAPPS_DBGLEVEL;

protected:
    // A 20000 or 20003 that plugged the external power in or out stamps
    // the last input, as a touch would.
    void onPowerReport(const stIPC_powerstat_status& power);

    int32_t m_bWithNetwork = 0;
    int32_t m_iSecondFlag = 0;
    stKesta_global_status* m_pGlobalStatus;
    CStoreOBJ_base* m_pStore_KestaAllProfNames = nullptr;
    CKestaProfile_Global_kestaclient* m_pStore_GlobalSetting = nullptr;
    CStoreOBJ_base* m_pStore_RemoteAccess = nullptr;
    CStoreOBJ_base* m_pStore_AdvSave = nullptr;
    CKestaClientOBJ_base* m_pBinSampleTestClient = nullptr;
    CKestaClientOBJ_base* m_pXmlSampleTestClient = nullptr;
    stClientListLink m_stNetList;
    CKestaClientOBJ_base* m_pBthClient = nullptr;
    CKestaClientOBJ_base* m_pDataGPSClient = nullptr;
};

// The root client; null until the platform frame has made it.
extern CKestaClient* g_pKestaClient;
// Made once by the root client's initialisation, for the life of the process.
extern CKestaStoreManager* g_pKestaStoreManager;
extern CKestaClientOBJ_base* g_pLumoClientPanel;
extern CKestaClientOBJ_base* g_pLumoClientModes;
